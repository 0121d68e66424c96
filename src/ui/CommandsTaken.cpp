/*
 * Pairs one disabling of the view's commands with one enabling, by GiveBack or else the
 * destructor.
 */
#include "ui/CommandsTaken.h"

namespace tagclean {

CommandsTaken::CommandsTaken(IconView& view) : view_(view) { view_.SetCommandsEnabled(false); }

CommandsTaken::~CommandsTaken() { GiveBack(); }

void CommandsTaken::GiveBack() {
    if (!taken_) return;
    taken_ = false;
    view_.SetCommandsEnabled(true);
}

}  // namespace tagclean
