/*
 * Turns the About window's table of twip measurements into pixel rectangles and cuts the label's
 * text into lines with pixel tops.
 */
#include "ui/AboutLayout.h"

#include <algorithm>

namespace tagclean {

// Relies on kAboutControls having a row for each AboutControl value; a new value needs its row
// there.
const AboutPlace& AboutPlaceOf(AboutControl id) {
    return *std::find_if(kAboutControls.begin(), kAboutControls.end(),
                         [id](const AboutPlace& place) { return place.Id == id; });
}

PixelRect AboutPixelRect(const AboutPlace& place, std::int32_t dpi) {
    const auto pixels = [dpi](std::int32_t twips) { return TwipsToPixels(twips, dpi); };
    PixelRect rect{pixels(place.Left), pixels(place.Top), pixels(place.Width),
                   pixels(place.Height)};
    if (place.InFrame) {
        // Example at 96 DPI: lblmailto's left of 885 twips gives 59 pixels, the frame's 180 gives
        // 12, so it lies at 71.
        const AboutPlace& frame = AboutPlaceOf(AboutControl::Frame1);
        rect.Left += pixels(frame.Left);
        rect.Top += pixels(frame.Top);
    }
    return rect;
}

std::vector<AboutTextLine> AboutTextLines(std::string_view text, std::int32_t dpi) {
    const std::int32_t labelHeight = AboutPlaceOf(AboutControl::lblAbout).Height;
    std::vector<AboutTextLine> lines;
    // Each top from the whole distance, so that rounding does not add up.
    for (std::int32_t offset = 0; offset < labelHeight; offset += kAboutLinePitch) {
        const std::size_t end = text.find('\r');
        lines.push_back({std::string(text.substr(0, end)), TwipsToPixels(offset, dpi)});
        // The last piece has no CR after it; an empty text thus still gives one empty line.
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace tagclean
