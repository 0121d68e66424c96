#pragma once

#include "engine/CleaningHost.h"
#include "ui/IconView.h"
#include "ui/ProgressLine.h"

namespace tagclean {

// The main window as a cleaning run sees it.
class IconHost final : public CleaningHost {
  public:
    // `progressLine` is the window's `pline`: null before the window loads and
    // after it closes, when progress is not shown.
    IconHost(IconView& view, ProgressLine* progressLine);

    void SetProgressLine(ProgressLine* progressLine) { pline_ = progressLine; }

    void SetCommandsEnabled(bool enabled) override;
    void SetBusy(bool busy) override;
    TagTexts GetTagTexts() override;
    void ShowProgress(float percent) override;
    void EndProgress() override;

  private:
    IconView& view_;
    ProgressLine* pline_;
};

}  // namespace tagclean
