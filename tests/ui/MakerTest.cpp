/*
 * Checks that texts kept as arrays of character codes come back as correct UTF-8, and that the
 * maker's details are built that way. CodesOf is checked while compiling, TextFromCodes against a
 * table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CaseName.h"
#include "ui/Maker.h"

namespace tagclean {
namespace {

static_assert(CodesOf<std::uint8_t>("ab") == std::array<std::uint8_t, 2>{'a', 'b'},
              "one code per character, no closing NUL");
static_assert(CodesOf<std::uint16_t>(u"\u00e9\u20ac") ==
              std::array<std::uint16_t, 2>{0xE9, 0x20AC});

struct CodesCase {
    std::string name;
    std::vector<std::uint16_t> codes;
    std::string utf8;
};

class TextFromCodesTable : public ::testing::TestWithParam<CodesCase> {};

TEST_P(TextFromCodesTable, GivesTheUtf8OfEachCode) {
    EXPECT_EQ(TextFromCodes(GetParam().codes), GetParam().utf8);
}

// The cases sit on both sides of each change of length: 0x7F and 0x80, 0x7FF and 0x800. Worked
// example: 0x20AC splits into the bits 0010, 000010 and 101100, which give E2 82 AC. A 16-bit code
// by itself needs three bytes at most.
const CodesCase kCodes[] = {
    {"Empty", {}, ""},
    {"Ascii", {'T', 'a', 'g'}, "Tag"},
    {"LastOneByte", {0x7F}, "\x7F"},
    {"FirstTwoBytes", {0x80}, "\xC2\x80"},
    {"Accent", {'M', 0xFC, 'l'}, "M\xC3\xBCl"},
    {"LastTwoBytes", {0x7FF}, "\xDF\xBF"},
    {"FirstThreeBytes", {0x800}, "\xE0\xA0\x80"},
    {"Euro", {0x20AC}, "\xE2\x82\xAC"},
    {"Largest", {0xFFFF}, "\xEF\xBF\xBF"},
};
INSTANTIATE_TEST_SUITE_P(Codes, TextFromCodesTable, ::testing::ValuesIn(kCodes),
                         testing::CaseName());

TEST(Maker, TheProgramsMakerIsBuiltFromItsCodes) {
    const MakerData maker = ProgramMaker();
    EXPECT_EQ(maker.Name, "Tag Cleaner authors");
    EXPECT_EQ(maker.Email, "tagclean@example.org");
    EXPECT_EQ(maker.WebAddress, "https://example.org/tagclean/");
    EXPECT_EQ(maker.City, "Example City");
    EXPECT_EQ(MakerWebAddress(), maker.WebAddress);
    EXPECT_EQ(MakerName(), maker.Name);
}

}  // namespace
}  // namespace tagclean
