#include <gtest/gtest.h>

#include <system_error>

#include "batch/HashKey.h"

namespace tagclean {
namespace {

// Each draw is the system's randomness: a random source that gives one
// sequence in every process (as std::random_device once did under MinGW)
// would give two draws alike.
TEST(HashKey, TwoDrawsDiffer) {
    const HashKey first = DrawnHashKey();
    const HashKey second = DrawnHashKey();
    EXPECT_NE(first, second);
    EXPECT_NE(first.Words[0], first.Words[1]);
}

// A process has one key, whoever asks first.
TEST(HashKey, TheProcessKeepsOneKey) {
    EXPECT_EQ(&ProcessHashKey(), &ProcessHashKey());
    EXPECT_NE(ProcessHashKey(), HashKey{});
}

HashKey Fixed() { return {{1, 2}}; }
HashKey NoRandomSource() {
    throw std::system_error(std::make_error_code(std::errc::no_such_device), "random_device");
}

// A system without a random source still gives a run a key, not an error nor
// a key of zeros; one with a source gives its draw as it is.
TEST(HashKey, AKeyOfTheMomentStandsInForAMissingRandomSource) {
    EXPECT_EQ(KeyOrMomentKey(Fixed), Fixed());
    const HashKey moment = KeyOrMomentKey(NoRandomSource);
    EXPECT_NE(moment.Words[0], 0u);
    EXPECT_NE(moment.Words[1], 0u);
    EXPECT_NE(moment.Words[0], moment.Words[1]);
}

}  // namespace
}  // namespace tagclean
