#include <gtest/gtest.h>

#include <string>

#include "platform/Utf8Case.h"
#include "support/CaseName.h"

namespace tagclean {
namespace {

struct CaseRow {
    std::string name;
    std::string text;
    std::string lower;
    std::string upper;
};

void PrintTo(const CaseRow& row, std::ostream* out) { *out << row.name; }

class Utf8CaseTable : public ::testing::TestWithParam<CaseRow> {};

TEST_P(Utf8CaseTable, MapsEveryLetterAndKeepsEveryOtherByte) {
    EXPECT_EQ(Utf8LowerCase(GetParam().text), GetParam().lower);
    EXPECT_EQ(Utf8UpperCase(GetParam().text), GetParam().upper);
}

INSTANTIATE_TEST_SUITE_P(
    Letters, Utf8CaseTable,
    ::testing::Values(
        CaseRow{"Empty", "", "", ""},
        CaseRow{"Ascii", "C:\\Web\\Index.HTM", "c:\\web\\index.htm", "C:\\WEB\\INDEX.HTM"},
        CaseRow{"DigitsAndSigns", "1-2_3 [~]", "1-2_3 [~]", "1-2_3 [~]"},
        // ÄRZTE\ÉTÉ.HTM
        CaseRow{"Latin1", "\xC3\x84RZTE\\\xC3\x89T\xC3\x89.htm",
                "\xC3\xA4rzte\\\xC3\xA9t\xC3\xA9.htm", "\xC3\x84RZTE\\\xC3\x89T\xC3\x89.HTM"},
        // The multiplication sign lies among the capitals and is no letter.
        CaseRow{"TimesSign", "\xC3\x97", "\xC3\x97", "\xC3\x97"},
        // ÿ's capital Ÿ lies outside Latin-1.
        CaseRow{"YDiaeresis", "\xC3\xBF", "\xC3\xBF", "\xC5\xB8"},
        // ΑΘΗΝΑ / αθηνα
        CaseRow{"Greek", "\xCE\x91\xCE\x98\xCE\x97\xCE\x9D\xCE\x91",
                "\xCE\xB1\xCE\xB8\xCE\xB7\xCE\xBD\xCE\xB1",
                "\xCE\x91\xCE\x98\xCE\x97\xCE\x9D\xCE\x91"},
        // Москва
        CaseRow{"Cyrillic", "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0",
                "\xD0\xBC\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0",
                "\xD0\x9C\xD0\x9E\xD0\xA1\xD0\x9A\xD0\x92\xD0\x90"},
        // Every other code of Latin Extended-A is a capital: Łódź.
        CaseRow{"LatinExtended", "\xC5\x81\xC3\xB3\x64\xC5\xBA", "\xC5\x82\xC3\xB3\x64\xC5\xBA",
                "\xC5\x81\xC3\x93\x44\xC5\xB9"},
        // Fullwidth Ａ (three bytes) and ａ.
        CaseRow{"Fullwidth", "\xEF\xBC\xA1\xEF\xBD\x81", "\xEF\xBD\x81\xEF\xBD\x81",
                "\xEF\xBC\xA1\xEF\xBC\xA1"},
        // A four-byte letter: Deseret 𐐀 and 𐐨.
        CaseRow{"FourBytes", "\xF0\x90\x90\x80", "\xF0\x90\x90\xA8", "\xF0\x90\x90\x80"}),
    tagclean::testing::CaseName{});

// Letters whose other case takes another number of bytes: the text grows
// or shrinks, and what follows stays whole.
INSTANTIATE_TEST_SUITE_P(
    OtherLength, Utf8CaseTable,
    ::testing::Values(
        // İ (two bytes) lowers to a plain i; ı (two bytes) raises to a plain I.
        CaseRow{"DottedCapitalI", "\xC4\xB0x", "ix", "\xC4\xB0X"},
        CaseRow{"DotlessSmallI", "\xC4\xB1x", "\xC4\xB1x", "IX"},
        // The Kelvin sign (three bytes) lowers to k.
        CaseRow{"KelvinSign", "\xE2\x84\xAA.htm", "k.htm", "\xE2\x84\xAA.HTM"},
        // Ⱥ (two bytes) lowers to ⱥ (three bytes).
        CaseRow{"LongerSmall", "\xC8\xBA!", "\xE2\xB1\xA5!", "\xC8\xBA!"},
        // ß has no single capital: it stays.
        CaseRow{"SharpS",
                "stra\xC3\x9F"
                "e",
                "stra\xC3\x9F"
                "e",
                "STRA\xC3\x9F"
                "E"}),
    tagclean::testing::CaseName{});

// Bytes that are no UTF-8 (a name in a single-byte code page, a cut
// sequence) stay as they are; the letters around them still change.
INSTANTIATE_TEST_SUITE_P(
    InvalidBytes, Utf8CaseTable,
    ::testing::Values(
        // Latin-1 ÄRZTE: the lone 0xC4 is no character.
        CaseRow{"Latin1Byte", "\xC4RZTE", "\xC4rzte", "\xC4RZTE"},
        CaseRow{"CutSequence", "A\xC3", "a\xC3", "A\xC3"},
        CaseRow{"LoneContinuation",
                "\x89"
                "A",
                "\x89"
                "a",
                "\x89"
                "A"},
        // An overlong A (C1 81) must not become a.
        CaseRow{"Overlong", "\xC1\x81", "\xC1\x81", "\xC1\x81"},
        // A surrogate's code written as UTF-8 is no character.
        CaseRow{"Surrogate", "\xED\xA0\x80Z", "\xED\xA0\x80z", "\xED\xA0\x80Z"},
        CaseRow{"BeyondUnicode", "\xF4\x90\x80\x80", "\xF4\x90\x80\x80", "\xF4\x90\x80\x80"},
        // Eight bytes and more of ASCII, then a byte that is none.
        CaseRow{"AsciiButLastByte", "Images/Photo.GI\xC4", "images/photo.gi\xC4",
                "IMAGES/PHOTO.GI\xC4"},
        CaseRow{"AsciiButLastLetter", "Images/PHOTO-\xC3\x84", "images/photo-\xC3\xA4",
                "IMAGES/PHOTO-\xC3\x84"}),
    tagclean::testing::CaseName{});

}  // namespace
}  // namespace tagclean
