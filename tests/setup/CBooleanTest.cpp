/*
 * Feeds one test from three tables to pin how CBoolean turns text into true or false. Together the
 * rows describe the rule: a known word decides whatever its case, other text is read as a number
 * from its start and is true unless that number is zero. Text that is neither gives false, the
 * same answer as a plain no.
 */
#include <gtest/gtest.h>

#include "setup/CBoolean.h"
#include "support/CaseName.h"

namespace tagclean::setup {
namespace {

struct BooleanCase {
    std::string name;
    std::string text;
    bool expected;
};

void PrintTo(const BooleanCase& row, std::ostream* out) { *out << row.name; }

class CBooleanTable : public ::testing::TestWithParam<BooleanCase> {};

TEST_P(CBooleanTable, ReadsTheText) {
    // The text is printed too, since the row's name does not show its blanks and bytes.
    EXPECT_EQ(CBoolean(GetParam().text), GetParam().expected)
        << "text: \"" << GetParam().text << "\"";
}

// The accented word is known in two encodings: \xC3\xAC is the letter in UTF-8, \xEC the same
// letter in Latin-1.
INSTANTIATE_TEST_SUITE_P(
    Words, CBooleanTable,
    ::testing::Values(BooleanCase{"on", "on", true}, BooleanCase{"true", "true", true},
                      BooleanCase{"vero", "vero", true}, BooleanCase{"one", "1", true},
                      BooleanCase{"enabled", "enabled", true}, BooleanCase{"si", "si", true},
                      BooleanCase{"siAccentedUtf8", "s\xC3\xAC", true},
                      BooleanCase{"siAccentedLatin", "s\xEC", true},
                      BooleanCase{"yes", "yes", true}, BooleanCase{"off", "off", false},
                      BooleanCase{"false", "false", false}, BooleanCase{"falso", "falso", false},
                      BooleanCase{"zero", "0", false}, BooleanCase{"disabled", "disabled", false},
                      BooleanCase{"no", "no", false}),
    tagclean::testing::CaseName{});

// Lowering turns \xC3\x8C into \xC3\xAC, which matches the accented word of the first table. The
// lone \xCC stays as it is, differs from the known \xEC and so gives false.
INSTANTIATE_TEST_SUITE_P(
    Capitals, CBooleanTable,
    ::testing::Values(BooleanCase{"ON", "ON", true}, BooleanCase{"True", "True", true},
                      BooleanCase{"YES", "YES", true}, BooleanCase{"VeRo", "VeRo", true},
                      BooleanCase{"SiGraveUtf8", "S\xC3\xAC", true},
                      BooleanCase{"SIGraveUtf8", "S\xC3\x8C", true},
                      // In UTF-8, the program's code page, a lone Latin byte is
                      // no letter and keeps its case; a Latin code page lowers
                      // it (platform/wine/SystemCaseTest.cpp).
                      BooleanCase{"SIGraveLatinByteInUtf8", "S\xCC", false},
                      BooleanCase{"FALSE", "FALSE", false},
                      // Text of another word is not a number: false either way.
                      BooleanCase{"OFFIsNotANumber", "OFF", false},
                      // The multiplication sign has no small letter: no word matches.
                      BooleanCase{"TimesSignStays", "s\xC3\x97", false}),
    tagclean::testing::CaseName{});

// The value is compared with zero before any rounding: .5 is true, though cut to a whole number it
// would be 0. Blanks, tabs and line feeds are skipped, so "0\n.\n1" reads as 0.1 and is true,
// while "\t0\t0 " reads as 00 and is false. Reading stops at the first character that does not
// fit: 12abc gives 12, 0x10 gives 0, 0.0.1 gives 0.0, and &O8 has no octal digit at all and gives
// 0.
INSTANTIATE_TEST_SUITE_P(
    Numbers, CBooleanTable,
    ::testing::Values(
        BooleanCase{"two", "2", true}, BooleanCase{"negative", "-1", true},
        BooleanCase{"plusSign", "+3", true}, BooleanCase{"fraction", ".5", true},
        BooleanCase{"exponent", "1e3", true}, BooleanCase{"zeroExponent", "0e5", false},
        BooleanCase{"zeroWithPoint", "0.0", false}, BooleanCase{"minusZero", "-0", false},
        BooleanCase{"leadingZeros", "007", true}, BooleanCase{"hex", "&H10", true},
        BooleanCase{"hexSmall", "&hff", true}, BooleanCase{"hexZero", "&H0", false},
        BooleanCase{"octal", "&O7", true}, BooleanCase{"octalZero", "&o0", false},
        BooleanCase{"octalStopsAtEight", "&O8", false}, BooleanCase{"ampersandAlone", "&", false},
        BooleanCase{"ampersandOther", "&X1", false}, BooleanCase{"blanksInside", " 1 0", true},
        BooleanCase{"tabsInside", "\t0\t0 ", false}, BooleanCase{"lineFeedInside", "0\n.\n1", true},
        BooleanCase{"blankHex", "& H 1", true},
        // A CR is no blank: the number ends at it.
        BooleanCase{"carriageReturnEnds", "0\r1", false},
        BooleanCase{"textAfterNumber", "12abc", true}, BooleanCase{"zeroThenText", "0x10", false},
        BooleanCase{"secondPointEnds", "0.0.1", false}, BooleanCase{"empty", "", false},
        BooleanCase{"noNumber", "abc", false}, BooleanCase{"signOnly", "-", false},
        BooleanCase{"pointOnly", ".", false},
        // A word with blanks round it is no word, and no number either.
        BooleanCase{"paddedWord", " yes", false}, BooleanCase{"paddedOne", " 1 ", true}),
    tagclean::testing::CaseName{});

}  // namespace
}  // namespace tagclean::setup
