/*
 * Forwards the run's switches to the host and remembers which ones the destructor must still undo.
 */
#include "ui/RunHostGuard.h"

namespace tagclean {

RunHostGuard::~RunHostGuard() {
    if (commandsDisabled_) host_.SetCommandsEnabled(true);
    if (busy_) host_.SetBusy(false);
}

void RunHostGuard::SetCommandsEnabled(bool enabled) {
    // Recorded before the call, so that the commands are restored even if the host throws.
    commandsDisabled_ = !enabled;
    host_.SetCommandsEnabled(enabled);
}

void RunHostGuard::SetBusy(bool busy) {
    busy_ = busy;
    host_.SetBusy(busy);
}

}  // namespace tagclean
