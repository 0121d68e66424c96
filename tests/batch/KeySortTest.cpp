#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "batch/KeySort.h"

namespace tagclean {
namespace {

struct KeySortCase {
    const char* name;
    std::size_t count;
    // Makes a key of a random number.
    std::function<std::uint64_t(std::uint64_t)> keyOf;
};

// Each case is sorted as std::sort sorts it: the partition on the top bytes
// must neither lose, double nor misplace a key, whatever the keys share.
TEST(SortKeys, SortsAsAComparisonSortDoes) {
    const KeySortCase cases[] = {
        {"None", 0, [](std::uint64_t r) { return r; }},
        {"OneKey", 1, [](std::uint64_t r) { return r; }},
        {"JustTooFewToPartition", 64, [](std::uint64_t r) { return r; }},
        {"JustEnoughToPartition", 65, [](std::uint64_t r) { return r; }},
        {"UniformHashes", 20000, [](std::uint64_t r) { return r; }},
        // A name written on hundreds of paths: one hash, many references.
        {"ManyOfOneHash", 5000,
         [](std::uint64_t r) { return std::uint64_t{0xABCD1234} << 32 | (r & 0xFFFFFFFF); }},
        {"FewDistinctKeys", 5000, [](std::uint64_t r) { return r % 7 * 0x0123456789ABCDEFu; }},
        // The top bytes alike and only the low ones apart: every part but one empty.
        {"SmallKeys", 5000, [](std::uint64_t r) { return r % 100000; }},
        {"TopByteAlike", 5000,
         [](std::uint64_t r) { return std::uint64_t{0x7F} << 56 | (r >> 8); }},
        {"ExtremeKeys", 300,
         [](std::uint64_t r) { return r % 2 == 0 ? std::uint64_t{0} : ~std::uint64_t{0}; }},
    };
    for (const KeySortCase& test : cases) {
        SCOPED_TRACE(test.name);
        std::mt19937_64 random(7);
        std::vector<std::uint64_t> keys(test.count);
        for (std::uint64_t& key : keys) key = test.keyOf(random());
        std::vector<std::uint64_t> expected = keys;
        std::sort(expected.begin(), expected.end());
        SortKeys(keys);
        EXPECT_EQ(keys, expected);
    }
}

}  // namespace
}  // namespace tagclean
