#include "ui/WindowBand.h"

#include <limits>

#include "Product.h"

namespace tagclean {

WindowBand::WindowBand(IconView& view, ProgressLine* progressLine)
    : view_(view), pline_(progressLine) {}

std::uint64_t WindowBand::ShowBytes(std::uint64_t done, std::uint64_t size) {
    ShowPercent(PercentOfBytes(done, size));
    if (pline_ == nullptr) return std::numeric_limits<std::uint64_t>::max();
    return pline_->NextBytesShown(done, size);
}

void WindowBand::ShowPercent(float percent) {
    // Drawing again what the window already shows changes nothing on screen,
    // yet under Wine it cost fifty times the cleaning itself (a window text
    // and a rectangle per line).
    if (pline_ == nullptr || pline_->AlreadyShows(percent)) return;
    pline_->SetPercent(percent);
    pline_->Draw();
}

void WindowBand::End() {
    if (pline_ != nullptr) pline_->SetPercent(0);
    // Clears the band too, which the line's own repaint request may not.
    view_.RepaintAll();
    view_.SetWindowTitle(kAppTitle);
}

}  // namespace tagclean
