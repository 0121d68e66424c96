#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/PageOutcome.h"

namespace tagclean {

// The box that the window's single run shows of its outcome, when it shows
// one. A refusal names its page as the run was given it, a blank line, and
// why: "PATH\r\rThe file is read-only. Tag Cleaner left it unchanged." A
// failure is its error alone: "Error 5: Access is denied." A page cleaned,
// and one not found, show none: the result that follows the run says it.
std::optional<std::string> RunOutcomeText(std::string_view source, const PageOutcome& outcome);

}  // namespace tagclean
