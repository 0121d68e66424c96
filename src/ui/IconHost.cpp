#include "ui/IconHost.h"

#include "Product.h"

namespace tagclean {

IconHost::IconHost(IconView& view, ProgressLine* progressLine)
    : view_(view), pline_(progressLine) {}

void IconHost::SetCommandsEnabled(bool enabled) { view_.SetCommandsEnabled(enabled); }

void IconHost::SetBusy(bool busy) { view_.SetBusyPointer(busy); }

TagTexts IconHost::GetTagTexts() {
    return {view_.TagText(TagBox::Tag1), view_.TagText(TagBox::Tag2)};
}

void IconHost::ShowProgress(float percent) {
    // A run reports every line; drawing again what the window already shows
    // changes nothing on screen, yet under Wine it cost fifty times the
    // cleaning itself (a window text and a rectangle per line).
    if (pline_ == nullptr || pline_->AlreadyShows(percent)) return;
    pline_->SetPercent(percent);
    pline_->Draw();
}

void IconHost::EndProgress() {
    if (pline_ != nullptr) pline_->SetPercent(0);
    // Clears the band too, which the line's own repaint request may not.
    view_.RepaintAll();
    view_.SetWindowTitle(kAppTitle);
}

}  // namespace tagclean
