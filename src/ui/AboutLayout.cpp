#include "ui/AboutLayout.h"

#include <algorithm>

namespace tagclean {

const AboutPlace& AboutPlaceOf(AboutControl id) {
    return *std::find_if(kAboutControls.begin(), kAboutControls.end(),
                         [id](const AboutPlace& place) { return place.id == id; });
}

PixelRect AboutPixelRect(const AboutPlace& place, std::int32_t dpi) {
    const auto pixels = [dpi](std::int32_t twips) { return TwipsToPixels(twips, dpi); };
    PixelRect rect{pixels(place.left), pixels(place.top), pixels(place.width),
                   pixels(place.height)};
    if (place.inFrame) {
        const AboutPlace& frame = AboutPlaceOf(AboutControl::Frame1);
        rect.left += pixels(frame.left);
        rect.top += pixels(frame.top);
    }
    return rect;
}

}  // namespace tagclean
