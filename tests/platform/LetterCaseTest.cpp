// The platform's letter case: the Unicode rule here, the system's own
// mapping under Wine (the test program runs in UTF-8, as tagclean.exe does).
#include <gtest/gtest.h>

#include <string>

#include "platform/LetterCase.h"
#include "support/CaseName.h"

namespace tagclean {
namespace {

struct NameRow {
    std::string name;
    std::string text;
    std::string lower;
    std::string upper;
};

void PrintTo(const NameRow& row, std::ostream* out) { *out << row.name; }

class LetterCaseTable : public ::testing::TestWithParam<NameRow> {};

TEST_P(LetterCaseTable, ChangesEveryLetterAndBreaksNoName) {
    const NameRow& row = GetParam();
    EXPECT_EQ(LowerCase(row.text), row.lower);
    EXPECT_EQ(UpperCase(row.text), row.upper);
    EXPECT_EQ(LowerCase(row.upper), row.lower);
}

INSTANTIATE_TEST_SUITE_P(
    Names, LetterCaseTable,
    ::testing::Values(
        NameRow{"Ascii", "C:\\Web\\Index.HTM", "c:\\web\\index.htm", "C:\\WEB\\INDEX.HTM"},
        // ÄRZTE\ÉTÉ.HTM
        NameRow{"Latin1", "\xC3\x84RZTE\\\xC3\x89T\xC3\x89.HTM",
                "\xC3\xA4rzte\\\xC3\xA9t\xC3\xA9.htm", "\xC3\x84RZTE\\\xC3\x89T\xC3\x89.HTM"},
        // ΑΘΗΝΑ.htm
        NameRow{"Greek", "\xCE\x91\xCE\x98\xCE\x97\xCE\x9D\xCE\x91.htm",
                "\xCE\xB1\xCE\xB8\xCE\xB7\xCE\xBD\xCE\xB1.htm",
                "\xCE\x91\xCE\x98\xCE\x97\xCE\x9D\xCE\x91.HTM"},
        // Ⱥ (two bytes) lowers to ⱥ (three).
        NameRow{"LongerLetter", "\xC8\xBA.htm", "\xE2\xB1\xA5.htm", "\xC8\xBA.HTM"},
        // A Latin-1 byte is no UTF-8: it stays, the letters round it change.
        NameRow{"StrayByte", "\xC4RZTE.htm", "\xC4rzte.htm", "\xC4RZTE.HTM"},
        // Plain ASCII up to the last byte: the table's part and the
        // mappings' part meet there.
        NameRow{"AsciiButLastByte", "Web\\Images\\Photo.GI\xC4", "web\\images\\photo.gi\xC4",
                "WEB\\IMAGES\\PHOTO.GI\xC4"},
        // ...PHOTO-Ä
        NameRow{"AsciiButLastLetter", "Web\\Images\\PHOTO-\xC3\x84", "web\\images\\photo-\xC3\xA4",
                "WEB\\IMAGES\\PHOTO-\xC3\x84"}),
    tagclean::testing::CaseName{});

TEST(LowerCaseInto, ReplacesWhatTheBufferHeld) {
    std::string out = "a longer text that was there before";
    LowerCaseInto("Index.HTM", out);
    EXPECT_EQ(out, "index.htm");
    LowerCaseInto("\xC3\x84RZTE", out);
    EXPECT_EQ(out, "\xC3\xA4rzte");
    LowerCaseInto("", out);
    EXPECT_EQ(out, "");
}

TEST(LowerCase, TellsOtherNamesApart) {
    EXPECT_EQ(LowerCase("\xC3\x84.htm"), LowerCase("\xC3\xA4.HTM"));
    EXPECT_NE(LowerCase("\xC3\x84.htm"), LowerCase("a.htm"));
    EXPECT_NE(LowerCase("a.htm"), LowerCase("a.html"));
}

}  // namespace
}  // namespace tagclean
