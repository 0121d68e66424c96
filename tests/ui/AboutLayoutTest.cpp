/*
 * Checks where the About window's controls and text lines land in pixels, working from a table of
 * places kept in twips. Places in the table are measured from the frame or from the client area,
 * as InFrame says, while the pixel rectangles are measured from the client area. Some tests pin
 * results to exact numbers; others hold the table's places, the line pitch and the link line
 * numbers to one another, so a change to one of these may need the others to follow.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CaseName.h"
#include "ui/AboutLayout.h"

namespace tagclean {
namespace {

struct RectCase {
    std::string name;
    AboutControl id;
    std::int32_t dpi;
    PixelRect rect;
};

class AboutPixels : public ::testing::TestWithParam<RectCase> {};

TEST_P(AboutPixels, PlaceEachControlAtTheRealDpi) {
    const RectCase& c = GetParam();
    const PixelRect rect = AboutPixelRect(AboutPlaceOf(c.id), c.dpi);
    EXPECT_EQ(rect.Left, c.rect.Left);
    EXPECT_EQ(rect.Top, c.rect.Top);
    EXPECT_EQ(rect.Width, c.rect.Width);
    EXPECT_EQ(rect.Height, c.rect.Height);
}

using C = AboutControl;
// A child's rectangle includes its frame's offset: at 96 DPI the text's left edge is 71, which is
// the frame's 12 plus 59 inside it.
const RectCase kRects[] = {
    {"OkAt96", C::btnOK, 96, {182, 173, 73, 23}},
    {"FrameAt96", C::Frame1, 96, {12, 7, 415, 193}},
    {"TextAt96", C::lblAbout, 96, {71, 21, 346, 148}},
    {"MailAt96", C::lblmailto, 96, {71, 134, 38, 15}},
    {"WebAt96", C::lblweb, 96, {71, 150, 38, 15}},
    {"PictureAt96", C::imgIcon, 96, {30, 39, 32, 32}},
    // At 120 DPI a frame's child keeps its own rounded offset from the frame:
    // 15 + 74 and 9 + 159, where its whole twips would give 88.75 and 167.5.
    {"MailAt120", C::lblmailto, 120, {89, 168, 48, 19}},
    {"FrameAt120", C::Frame1, 120, {15, 9, 519, 241}},
    {"OkAt144", C::btnOK, 144, {273, 260, 110, 35}},
};
INSTANTIATE_TEST_SUITE_P(Controls, AboutPixels, ::testing::ValuesIn(kRects), testing::CaseName());

// A twip is 1/1440 inch, so a pixel at 96 DPI is 15 twips.
TEST(AboutLayout, TheClientAreaIs437By212PixelsAt96Dpi) {
    EXPECT_EQ(TwipsToPixels(kAboutClientWidth, 96), 437);
    EXPECT_EQ(TwipsToPixels(kAboutClientHeight, 96), 212);
}

TEST(AboutLayout, EveryControlLiesInsideItsContainer) {
    const AboutPlace& frame = AboutPlaceOf(AboutControl::Frame1);
    for (const AboutPlace& place : kAboutControls) {
        // Left and Top count from the container's own corner, so a child of the frame is held to
        // the frame's size, not the window's.
        const std::int32_t width = place.InFrame ? frame.Width : kAboutClientWidth;
        const std::int32_t height = place.InFrame ? frame.Height : kAboutClientHeight;
        EXPECT_LE(place.Left + place.Width, width) << static_cast<int>(place.Id);
        EXPECT_LE(place.Top + place.Height, height) << static_cast<int>(place.Id);
    }
}

TEST(AboutLayout, TheLinksLieOverTheTextsEighthAndNinthLinesAtItsLeftEdge) {
    const AboutPlace& text = AboutPlaceOf(AboutControl::lblAbout);
    const auto lineOf = [&](const AboutPlace& link) {
        return (link.Top - text.Top) / kAboutLinePitch + 1;
    };
    const AboutPlace& mail = AboutPlaceOf(AboutControl::lblmailto);
    const AboutPlace& web = AboutPlaceOf(AboutControl::lblweb);
    EXPECT_EQ(lineOf(mail), kMailLinkLine);
    EXPECT_EQ(lineOf(web), kWebLinkLine);
    EXPECT_EQ(mail.Left, text.Left);
    EXPECT_EQ(web.Left, text.Left);
    // The raw twips above compare only because all three places count from the same corner.
    EXPECT_TRUE(mail.InFrame && web.InFrame && text.InFrame);
}

struct LinesCase {
    std::string name;
    std::string text;
    std::vector<std::string> lines;
};

class AboutLines : public ::testing::TestWithParam<LinesCase> {};

TEST_P(AboutLines, SplitAtEveryCrOnePitchApart) {
    const LinesCase& c = GetParam();
    const std::vector<AboutTextLine> lines = AboutTextLines(c.text, 96);
    ASSERT_EQ(lines.size(), c.lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].Text, c.lines[i]) << "line " << i + 1;
        // 240 twips are 16 pixels at 96 DPI.
        EXPECT_EQ(lines[i].Top, static_cast<std::int32_t>(16 * i)) << "line " << i + 1;
    }
}

// Twelve CRs would make 13 lines, but the eleventh would start at 2400 twips, past the label's
// end, so ten remain.
const LinesCase kLines[] = {
    {"OneLine", "Tag Cleaner", {"Tag Cleaner"}},
    {"EmptyLinesKeepTheirPlace", "\rtitle\r\rcity", {"", "title", "", "city"}},
    {"ATrailingCrStartsAnEmptyLine", "a\r", {"a", ""}},
    {"NoText", "", {""}},
    // The label is 2220 twips high: its tenth line starts at 2160, inside it.
    {"LinesBelowTheLabelAreLeftOut",
     std::string(12, '\r'),
     {"", "", "", "", "", "", "", "", "", ""}},
};
INSTANTIATE_TEST_SUITE_P(Texts, AboutLines, ::testing::ValuesIn(kLines), testing::CaseName());

class AboutLinesAtDpi : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(AboutLinesAtDpi, TheEighthAndNinthLinesStartWhereTheLinksDo) {
    const std::int32_t dpi = GetParam();
    const std::int32_t textTop = AboutPixelRect(AboutPlaceOf(AboutControl::lblAbout), dpi).Top;
    // Eight CRs make nine empty lines, just enough to reach the web link's line.
    const std::vector<AboutTextLine> lines = AboutTextLines(std::string(8, '\r'), dpi);
    ASSERT_EQ(lines.size(), 9u);
    // The links' own tops lie 15 twips lower: a pixel at 96 DPI, less than
    // two at 200.
    for (const auto& [link, line] : {std::pair{AboutControl::lblmailto, kMailLinkLine},
                                     std::pair{AboutControl::lblweb, kWebLinkLine}}) {
        const std::int32_t linkTop = AboutPixelRect(AboutPlaceOf(link), dpi).Top;
        const std::int32_t lineTop = textTop + lines[static_cast<std::size_t>(line - 1)].Top;
        EXPECT_GE(linkTop - lineTop, 0) << "line " << line;
        // The extra pixel allows for tops that are rounded separately before they are compared.
        EXPECT_LE(linkTop - lineTop, TwipsToPixels(15, dpi) + 1) << "line " << line;
    }
}

// The 240-twip pitch is a whole 16, 20 or 24 pixels at 96, 120 and 144 DPI, but 18.33 at 110 and
// 33.33 at 200, where rounding comes into play.
INSTANTIATE_TEST_SUITE_P(Dpis, AboutLinesAtDpi, ::testing::Values(96, 110, 120, 144, 200));

}  // namespace
}  // namespace tagclean
