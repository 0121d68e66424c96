/*
 * Checks how a picture is faded for a disabled button, pixel by pixel and then over a whole array.
 * Pixels are 0x00RRGGBB, and the transparent colour must neither be changed nor arise from greying
 * another one.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "flatbtn/GreyedPicture.h"

namespace tagclean::flatbtn {
namespace {

std::uint32_t Red(std::uint32_t pixel) { return (pixel >> 16) & 0xFF; }
std::uint32_t Green(std::uint32_t pixel) { return (pixel >> 8) & 0xFF; }
std::uint32_t Blue(std::uint32_t pixel) { return pixel & 0xFF; }

TEST(GreyedPixel, IsALightGreyThatKeepsBrightnessOrder) {
    // Ordered from dark to bright, because the loop compares each grey with the one before it; a
    // new colour has to go in at its place.
    const std::array<std::uint32_t, 6> colours = {0x000000, 0x0000C0, 0xFF0000,
                                                  0x00FF00, 0xC0C0C0, 0xFFFFFF};
    std::uint32_t previousGrey = 0;
    for (std::uint32_t colour : colours) {
        const std::uint32_t grey = GreyedPixel(colour);
        EXPECT_EQ(Red(grey), Green(grey)) << std::hex << colour;
        EXPECT_EQ(Green(grey), Blue(grey)) << std::hex << colour;
        EXPECT_GE(Red(grey), 128u) << "faded, even black: " << std::hex << colour;
        EXPECT_GE(Red(grey), previousGrey) << std::hex << colour;
        EXPECT_NE(grey, kTransparentPixel);
        previousGrey = Red(grey);
    }
    EXPECT_EQ(GreyedPixel(0xFFFFFF), 0xFFFFFFu);
    // Black becomes 0x80 and white stays 0xFF, so the greys fill only the upper half of the range.
    EXPECT_EQ(GreyedPixel(0x000000), 0x808080u);
}

TEST(GreyedPixel, IgnoresAndClearsTheUnusedTopByte) {
    EXPECT_EQ(GreyedPixel(0xAB0000C0), GreyedPixel(0x000000C0));
    EXPECT_EQ(GreyedPixel(0xAB0000C0) >> 24, 0u);
}

TEST(GreyOut, LeavesTransparentPixelsAlone) {
    std::array<std::uint32_t, 4> pixels = {kTransparentPixel, 0x0000C0,
                                           0xFF000000 | kTransparentPixel, 0xFFFF00};
    GreyOut(pixels);
    EXPECT_EQ(pixels[0], kTransparentPixel);
    EXPECT_EQ(pixels[1], GreyedPixel(0x0000C0));
    // The comparison ignores the top byte, but the skipped pixel keeps it.
    EXPECT_EQ(pixels[2], 0xFFFF00FFu) << "magenta with a top byte is still transparent";
    EXPECT_EQ(pixels[3], GreyedPixel(0xFFFF00));
}

}  // namespace
}  // namespace tagclean::flatbtn
