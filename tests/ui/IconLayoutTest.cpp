/*
 * Checks the rounding of twips to pixels at three screen resolutions, and that no control reaches
 * past the right or bottom edge of the client area.
 */
#include <gtest/gtest.h>

#include "ui/IconLayout.h"

namespace tagclean {
namespace {

TEST(TwipsToPixels, FifteenTwipsMakeAPixelAt96Dpi) {
    EXPECT_EQ(TwipsToPixels(kIconClientWidth, 96), 423);
    EXPECT_EQ(TwipsToPixels(kIconClientHeight, 96), 97);
    // 6070 / 15 is 404.67, so plain truncation would give 404.
    EXPECT_EQ(TwipsToPixels(6070, 96), 405);               // 404.67
    EXPECT_EQ(TwipsToPixels(kIconClientWidth, 144), 635);  // 634.5: halves go up
    EXPECT_EQ(TwipsToPixels(kIconClientHeight, 192), 194);
}

TEST(IconControls, EveryControlLiesInsideTheClientArea) {
    for (const ControlPlace& control : kIconControls) {
        EXPECT_LE(control.Left + control.Width, kIconClientWidth) << control.Text;
        EXPECT_LE(control.Top + control.Height, kIconClientHeight) << control.Text;
    }
}

}  // namespace
}  // namespace tagclean
