/*
 * Checks the store behind the button's numbered properties, without a window. A raw identifier is
 * first looked up, and the resulting id then selects what is put or read. Numbers and texts go in
 * by separate calls, and each call refuses an id of the other sort. A refused put has to leave the
 * earlier value in place, which the table and two of the single tests check by reading back.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "flatbtn/ButtonProperties.h"
#include "support/CaseName.h"

namespace tagclean::flatbtn {
namespace {

TEST(FindProperty, KnowsTheEightIdentifiersAndNoOther) {
    for (std::uintptr_t id = 0x68030000; id <= 0x68030007; ++id) {
        ASSERT_TRUE(FindProperty(id).has_value()) << std::hex << id;
        EXPECT_EQ(static_cast<std::uintptr_t>(*FindProperty(id)), id);
    }
    // The loop shows only that the eight numbers map to themselves; this line ties one number to
    // its name.
    EXPECT_EQ(FindProperty(0x68030003), PropertyId::Enabled);
    // The numbers just past both ends catch a range check that is off by one.
    EXPECT_FALSE(FindProperty(0x68030008).has_value());
    EXPECT_FALSE(FindProperty(0x67FFFFFF).has_value());
    EXPECT_FALSE(FindProperty(0).has_value());
    if constexpr (sizeof(std::uintptr_t) > 4) {
        // A 64-bit wParam is not cut to 32 bits before the lookup.
        EXPECT_FALSE(FindProperty(static_cast<std::uintptr_t>(0x168030003ull)).has_value());
    }
}

struct ValueCase {
    const char* name;
    PropertyId id;
    std::intptr_t value;
    bool taken;
    // Compared only when the value is taken; rows with a refused value carry a 0 here that no
    // check reads.
    std::intptr_t readBack;
};

class NumberProperties : public ::testing::TestWithParam<ValueCase> {};

TEST_P(NumberProperties, TakeOnlyTheirValues) {
    const ValueCase& c = GetParam();
    ButtonProperties properties;
    // Read before the put, because a refused value is compared with what the property held at the
    // start and not with a number from the table.
    const std::intptr_t before = properties.Get(c.id);
    EXPECT_EQ(properties.Put(c.id, c.value), c.taken);
    EXPECT_EQ(properties.Get(c.id), c.taken ? c.readBack : before);
}

// Enabled is put as -1 and reads back as 1, so a flag is brought to 0 or 1 and not kept raw. The
// upper bound of the width is inclusive: kMaxExtent is taken and kMaxExtent + 1 is refused. The
// two text properties refuse even a harmless 7.
const ValueCase kValues[] = {
    {"PictureHandle", PropertyId::Picture, 0x1234, true, 0x1234},
    {"PictureNone", PropertyId::Picture, 0, true, 0},
    {"FontHandle", PropertyId::Font, 0x5678, true, 0x5678},
    {"EnabledFalse", PropertyId::Enabled, 0, true, 0},
    {"EnabledTrue", PropertyId::Enabled, 1, true, 1},
    {"EnabledMinusOneIsTrue", PropertyId::Enabled, -1, true, 1},
    {"StyleText", PropertyId::Style, 0, true, 0},
    {"StyleFlatPicture", PropertyId::Style, 1, true, 1},
    {"StyleTwoRefused", PropertyId::Style, 2, false, 0},
    {"StyleNegativeRefused", PropertyId::Style, -1, false, 0},
    {"Width", PropertyId::Width, 43, true, 43},
    {"WidthZero", PropertyId::Width, 0, true, 0},
    {"WidthLargest", PropertyId::Width, kMaxExtent, true, kMaxExtent},
    {"WidthTooLarge", PropertyId::Width, kMaxExtent + 1, false, 0},
    {"WidthNegative", PropertyId::Width, -1, false, 0},
    {"Height", PropertyId::Height, 37, true, 37},
    {"HeightNegative", PropertyId::Height, -5, false, 0},
    {"CaptionIsNoNumber", PropertyId::Caption, 7, false, 0},
    {"TooltipIsNoNumber", PropertyId::TooltipText, 7, false, 0},
};
INSTANTIATE_TEST_SUITE_P(Table, NumberProperties, ::testing::ValuesIn(kValues),
                         testing::CaseName());

TEST(ButtonProperties, StartAsAnEnabledEmptyTextButton) {
    const ButtonProperties properties;
    EXPECT_TRUE(properties.Enabled());
    EXPECT_EQ(properties.Style(), ButtonStyle::Text);
    EXPECT_EQ(properties.Caption(), "");
    EXPECT_EQ(properties.TooltipText(), "");
    EXPECT_EQ(properties.Picture(), 0u);
}

TEST(ButtonProperties, RefusedValueKeepsTheOldOne) {
    ButtonProperties properties;
    // Starts from a value other than the default, so that a refusal which reset the property to
    // Text would be noticed as well.
    ASSERT_TRUE(properties.Put(PropertyId::Style, 1));
    EXPECT_FALSE(properties.Put(PropertyId::Style, 5));
    EXPECT_EQ(properties.Style(), ButtonStyle::FlatPicture);
    ASSERT_TRUE(properties.Put(PropertyId::Width, 30));
    EXPECT_FALSE(properties.Put(PropertyId::Width, -30));
    EXPECT_EQ(properties.Width(), 30);
}

TEST(ButtonProperties, TextsAreKeptApartAndReadAsTheirLength) {
    ButtonProperties properties;
    EXPECT_TRUE(properties.PutText(PropertyId::Caption, "Tag1:"));
    EXPECT_TRUE(properties.PutText(PropertyId::TooltipText, " Edit Tag1 "));
    EXPECT_EQ(properties.Text(PropertyId::Caption), "Tag1:");
    EXPECT_EQ(properties.Text(PropertyId::TooltipText), " Edit Tag1 ");
    // Get on a text property answers its length: "Tag1:" has 5 characters, and " Edit Tag1 " has
    // 11 because the space at each end is kept.
    EXPECT_EQ(properties.Get(PropertyId::Caption), 5);
    EXPECT_EQ(properties.Get(PropertyId::TooltipText), 11);
    EXPECT_TRUE(properties.PutText(PropertyId::TooltipText, ""));
    EXPECT_EQ(properties.Get(PropertyId::TooltipText), 0);
    EXPECT_EQ(properties.Caption(), "Tag1:");
}

TEST(ButtonProperties, NumberPropertiesTakeNoText) {
    ButtonProperties properties;
    // The texts "1" and "0" would be valid numbers for these two properties, yet they are not
    // parsed. Enabled therefore stays true, and asking a number property for its text gives an
    // empty string.
    EXPECT_FALSE(properties.PutText(PropertyId::Style, "1"));
    EXPECT_FALSE(properties.PutText(PropertyId::Enabled, "0"));
    EXPECT_EQ(properties.Text(PropertyId::Style), "");
    EXPECT_TRUE(properties.Enabled());
}

}  // namespace
}  // namespace tagclean::flatbtn
