#include <gtest/gtest.h>

#include <string>

#include "batch/ValueHash.h"
#include "platform/LetterCase.h"
#include "support/ExactBytes.h"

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

// A text's hash is that of its bytes alone, whatever stands around it and
// wherever it starts: a short last word must be read from the text and
// nothing beside it, at every length round a word's. The text alone stands
// in a block of its own size, so that a read outside it is reported.
TEST(ValueHash, ReadsNoByteOutsideTheText) {
    const std::string text = "photos/1990/walk0/Img_0.JPEG and more";
    for (std::size_t length = 0; length <= text.size(); ++length) {
        const testing::ExactBytes exact(text.substr(0, length));
        const std::string_view alone = exact.View();
        for (const char around : {'\0', 'x', '\xFF'}) {
            for (std::size_t before = 0; before < 8; ++before) {
                const std::string padded =
                    std::string(before, around) + std::string(alone) + std::string(8, around);
                const std::string_view inside(padded.data() + before, length);
                ASSERT_EQ(ValueHash(inside, 3), ValueHash(alone, 3))
                    << "length " << length << " before " << before;
                ASSERT_EQ(AsciiLowerCaseHash(inside, 3), AsciiLowerCaseHash(alone, 3))
                    << "length " << length << " before " << before;
            }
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
