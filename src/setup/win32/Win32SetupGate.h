#pragma once

#include <string>

#include "platform/Messages.h"

namespace tagclean::setup {

// The component gate of start-up on this system: the real registry, version
// and account calls, clock, log file beside the program, and the control file
// in `appPath`. Answers as PassComponentGate; its messages go to `messages`.
bool PassWin32ComponentGate(const std::string& appPath, const std::string& appTitle,
                            Messages& messages);

}  // namespace tagclean::setup
