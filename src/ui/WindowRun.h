#pragma once

#include <cstdint>
#include <string>

#include "engine/PageOutcome.h"
#include "engine/ProgressObserver.h"
#include "platform/Messages.h"
#include "ui/CommandsTaken.h"
#include "ui/IconView.h"
#include "ui/WindowBand.h"

namespace tagclean {

// One cleaning run of the main window, from its start to its end: the
// commands are greyed throughout, the busy pointer shows while the page is
// found, checked and opened, the band follows the bytes read, and the box
// that tells the run's outcome waits until the commands are back. However
// the run ends (an exception too), the pointer and the commands come back.
class WindowRun final : public ProgressObserver {
  public:
    WindowRun(IconView& view, WindowBand& band, Messages& messages);
    ~WindowRun() override;
    WindowRun(const WindowRun&) = delete;
    WindowRun& operator=(const WindowRun&) = delete;

    std::uint64_t BytesDone(std::uint64_t done, std::uint64_t size) override;
    // The band ends before the page takes its new place.
    void LinesDone() override;
    // The run over `source` is over with `outcome`: the band ends if the
    // reading began and it has not, the commands come back, then the box
    // of the outcome is shown, when it has one (RunOutcomeText).
    void Finish(const std::string& source, const PageOutcome& outcome);

  private:
    void EndBusy();

    IconView& view_;
    WindowBand& band_;
    Messages& messages_;
    CommandsTaken commands_;
    bool busy_ = true;
    bool reading_ = false;
    bool bandEnded_ = false;
};

}  // namespace tagclean
