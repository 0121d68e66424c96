#pragma once

#include <string>
#include <string_view>

namespace tagclean {

// The file name `name` (no folder) as this platform compares names: two names
// lead to one entry of a folder exactly when their keys are equal. On POSIX a
// name is its bytes; on Windows its letters count in either case (the
// system's mapping) and the trailing dots and spaces that the file calls drop
// do not count.
std::string FileNameKey(std::string_view name);

}  // namespace tagclean
