#include "ui/WindowRun.h"

namespace tagclean {

WindowRun::WindowRun(IconView& view, WindowBand& band, Messages& messages)
    : view_(view), band_(band), commands_(view), held_(messages) {
    view_.SetBusyPointer(true);
}

WindowRun::~WindowRun() { EndBusy(); }

std::uint64_t WindowRun::BytesDone(std::uint64_t done, std::uint64_t size) {
    if (!reading_) {
        // The page is open: the pointer is busy no longer while its lines go.
        reading_ = true;
        EndBusy();
        // Nothing is drawn before the first line.
        if (done == 0) return 1;
    }
    return band_.ShowBytes(done, size);
}

void WindowRun::LinesDone() {
    band_.End();
    bandEnded_ = true;
}

void WindowRun::Finish() {
    EndBusy();
    if (reading_ && !bandEnded_) band_.End();
    commands_.GiveBack();
    held_.ShowHeld();
}

void WindowRun::EndBusy() {
    if (!busy_) return;
    busy_ = false;
    view_.SetBusyPointer(false);
}

}  // namespace tagclean
