#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/ProgressSurface.h"
#include "ui/Twips.h"

namespace tagclean {

inline constexpr const char* kAboutCaption = "About";
// The client area, in twips: 437 x 212 pixels at 96 DPI.
inline constexpr std::int32_t kAboutClientWidth = 6555;
inline constexpr std::int32_t kAboutClientHeight = 3180;

// Every text of the window is Arial; the window's own size is 8.25 points.
inline constexpr const char* kAboutFontFace = "Arial";
inline constexpr std::int32_t kAboutWindowFontHundredthsOfPoint = 825;

// The text label's lines are this far apart in its font: the link labels lie
// over its 8th and 9th lines only while this holds.
inline constexpr std::int32_t kAboutLinePitch = 240;
inline constexpr int kMailLinkLine = 8;
inline constexpr int kWebLinkLine = 9;

// The links' text; every other control of the window keeps the system's
// window colour (COLOR_WINDOW) as its background.
inline constexpr Colour kLinkColour = Rgb(0, 0, 255);

enum class AboutControl { btnOK, lblmailto, lblweb, lblAbout, imgIcon, Frame1 };

enum class AboutControlKind {
    PushButton,  // the default (Enter) and the cancel (Esc) button
    TextLabel,   // an ampersand shows as itself, no mnemonic
    LinkLabel,   // one line, as wide as its text; hidden until the load sets it
    Picture,     // the picture at its own size, no border, not stretched
    Frame,       // a group box without caption
};

struct AboutPlace {
    AboutControl Id;
    AboutControlKind Kind;
    // Inside Frame1: left and top are relative to the frame's.
    bool InFrame;
    std::int32_t Left, Top, Width, Height;  // twips
    std::int32_t FontHundredthsOfPoint;     // 0: the control shows no text
    const char* Text;
};

// Every control of the About window, from the top of the stacking order to
// its bottom: btnOK lies over Frame1, the links over the text label.
inline constexpr std::array<AboutPlace, 6> kAboutControls{{
    {AboutControl::btnOK, AboutControlKind::PushButton, false, 2730, 2595, 1095, 345, 975, "OK"},
    // The links' widths grow to fit their texts.
    {AboutControl::lblmailto, AboutControlKind::LinkLabel, true, 885, 1905, 570, 225, 900, ""},
    {AboutControl::lblweb, AboutControlKind::LinkLabel, true, 885, 2145, 570, 225, 900, ""},
    {AboutControl::lblAbout, AboutControlKind::TextLabel, true, 885, 210, 5190, 2220, 975, ""},
    {AboutControl::imgIcon, AboutControlKind::Picture, true, 270, 480, 480, 480, 0, ""},
    {AboutControl::Frame1, AboutControlKind::Frame, false, 180, 105, 6225, 2895, 0, ""},
}};

const AboutPlace& AboutPlaceOf(AboutControl id);

struct PixelRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
};

// Where a control lies in the window's client area at `dpi`. A control in
// the frame is placed from the frame's converted corner, as it would be as
// the frame's child, so it keeps its pixel offset from the frame.
PixelRect AboutPixelRect(const AboutPlace& place, std::int32_t dpi);

struct AboutTextLine {
    std::string Text;
    std::int32_t Top = 0;  // pixels below the text label's top
};

// The text label's lines, split at each CR, every one kAboutLinePitch below
// the one before it at `dpi`. A font's own line height is rarely exactly
// that pitch (Arial 9.75 pt gives 15 pixels at 96 DPI, not 16), so the label
// is drawn line by line at these tops: only so the links lie over the 8th
// and 9th lines whatever font the system has. Lines that would start below
// the label are left out: it never shows them.
std::vector<AboutTextLine> AboutTextLines(std::string_view text, std::int32_t dpi);

}  // namespace tagclean
