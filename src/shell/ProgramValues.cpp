/*
 * Adds a closing backslash only where one is missing: "C:\" stays as it is.
 */
#include "shell/ProgramValues.h"

namespace tagclean {

std::string AppPathFrom(std::string_view folder) {
    std::string path(folder);
    if (path.empty() || path.back() != '\\') path += '\\';
    return path;
}

}  // namespace tagclean
