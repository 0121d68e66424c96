#pragma once

namespace tagclean {

// True when standard error is a terminal that a progress bar may draw on.
bool StandardErrorIsTerminal();

}  // namespace tagclean
