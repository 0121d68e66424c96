#pragma once

#include <string_view>

namespace tagclean {

// True when the file name `name` matches `pattern`, where "*" stands for any
// run of bytes, "?" for any one byte, and letters match in either case, as in
// the filters of the Windows file dialogs.
bool MatchesPattern(std::string_view name, std::string_view pattern);

}  // namespace tagclean
