#pragma once

#include <string>
#include <string_view>

#include "engine/PageOutcome.h"

namespace tagclean {

// The console's lines of a page's outcome, each ending in its line end.

// "Completed parsing of file: PATH" or "Failed parsing of file: PATH", for
// standard output.
std::string ResultLine(std::string_view path, const PageOutcome& outcome);

// Why the page at `path` is not cleaned, "tagclean-cli: PATH: REASON", for
// standard error: the line names its page, so that it can be told apart from
// another page's whatever stream it is read from. Empty for a page cleaned.
std::string ReasonLine(std::string_view path, const PageOutcome& outcome);

}  // namespace tagclean
