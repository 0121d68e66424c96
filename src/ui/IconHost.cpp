#include "ui/IconHost.h"

#include "engine/AppTitle.h"

namespace tagclean {

IconHost::IconHost(IconView& view, ProgressLine* progressLine)
    : view_(view), pline_(progressLine) {}

void IconHost::SetCommandsEnabled(bool enabled) { view_.SetCommandsEnabled(enabled); }

void IconHost::SetBusy(bool busy) { view_.SetBusyPointer(busy); }

TagTexts IconHost::GetTagTexts() {
    return {view_.TagText(TagBox::Tag1), view_.TagText(TagBox::Tag2)};
}

void IconHost::ShowProgress(float percent) {
    if (pline_ == nullptr) return;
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
