#include <cctype>

#include "platform/PathNames.h"

namespace tagclean {

// Both "\" and "/" separate; "C:page.htm" is a page in the folder that is
// current on drive C, so a drive's colon ends the folder too. A colon further
// on is part of the name (a stream of the file).
std::size_t SystemFileNameStart(std::string_view path) {
    const std::size_t separator = path.find_last_of("\\/");
    if (separator != std::string_view::npos) return separator + 1;
    const bool drive = path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) != 0 &&
                       path[1] == ':';
    return drive ? 2 : 0;
}

}  // namespace tagclean
