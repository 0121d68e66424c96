#pragma once

#include <string_view>

namespace tagclean {

// What begins every line the tool tells of itself on standard error, as the
// GNU tools begin theirs with their name.
inline constexpr std::string_view kCliPrefix = "tagclean-cli: ";

}  // namespace tagclean
