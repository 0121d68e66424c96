#include "ui/WindowRun.h"

#include "Product.h"
#include "ui/RunOutcomeText.h"

namespace tagclean {

WindowRun::WindowRun(IconView& view, WindowBand& band, Messages& messages)
    : view_(view), band_(band), messages_(messages), commands_(view) {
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

void WindowRun::Finish(const std::string& source, const PageOutcome& outcome) {
    EndBusy();
    if (reading_ && !bandEnded_) band_.End();
    commands_.GiveBack();
    if (const std::optional<std::string> text = RunOutcomeText(source, outcome)) {
        messages_.ShowMessage(*text, MessageIcon::Error, MessageButtons::Ok, kAppTitle);
    }
}

void WindowRun::EndBusy() {
    if (!busy_) return;
    busy_ = false;
    view_.SetBusyPointer(false);
}

}  // namespace tagclean
