#include <gtest/gtest.h>

#include <string>

#include "batch/ValueHash.h"
#include "platform/LetterCase.h"

namespace tagclean {
namespace {

// Hashing ASCII lowered a word at a time is hashing the text lowered first,
// for every ASCII byte, at every length round a word's.
TEST(ValueHash, AsciiLowerCaseHashIsTheHashOfTheLoweredText) {
    std::string every;
    for (int c = 0; c < 0x80; ++c) every += static_cast<char>(c);
    for (std::size_t length = 0; length <= every.size(); ++length) {
        for (std::size_t start = 0; start + length <= every.size(); start += 37) {
            const std::string text = every.substr(start, length);
            ASSERT_EQ(AsciiLowerCaseHash(text, 5), ValueHash(LowerCase(text), 5))
                << "start " << start << " length " << length;
        }
    }
}

// Texts a table must tell apart: by the seed, by a trailing zero byte, by
// one letter's case.
TEST(ValueHash, TellsNearTextsApart) {
    EXPECT_NE(ValueHash("img/a.gif", 1), ValueHash("img/a.gif", 2));
    EXPECT_NE(ValueHash("a", 0), ValueHash(std::string("a\0", 2), 0));
    EXPECT_NE(ValueHash("", 0), ValueHash(std::string(1, '\0'), 0));
    EXPECT_NE(ValueHash("photos/IMG_1.jpg", 0), ValueHash("photos/img_1.jpg", 0));
    EXPECT_EQ(ValueHash("photos/img_1.jpg", 3), ValueHash("photos/img_1.jpg", 3));
}

}  // namespace
}  // namespace tagclean
