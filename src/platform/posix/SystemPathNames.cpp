#include "platform/PathNames.h"

namespace tagclean {

// Only "/" separates: a name may hold any other byte, a backslash too.
std::size_t SystemFileNameStart(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? 0 : slash + 1;
}

}  // namespace tagclean
