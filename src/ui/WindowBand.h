#pragma once

#include <cstdint>

#include "ui/IconView.h"
#include "ui/ProgressLine.h"

namespace tagclean {

// The main window's progress band as its runs move it on: a page's bytes
// read or a batch's percent, drawn only where that changes what it shows.
class WindowBand {
  public:
    // `progressLine` is the window's `pline`: null before the window loads and
    // after it closes, when progress is not shown.
    WindowBand(IconView& view, ProgressLine* progressLine);

    void SetProgressLine(ProgressLine* progressLine) { pline_ = progressLine; }

    // Shows `done` of a page's `size` bytes; answers the fewest bytes done
    // that would show something else.
    std::uint64_t ShowBytes(std::uint64_t done, std::uint64_t size);
    void ShowPercent(float percent);
    // Clears the band and shows the application title again.
    void End();

  private:
    IconView& view_;
    ProgressLine* pline_;
};

}  // namespace tagclean
