#pragma once

#include <string>
#include <string_view>

namespace tagclean {

// Where a value written in the page `page` leads: a relative path is taken
// from the page's folder, then normalised lexically. A URL with a scheme
// ("http://...", "mailto:...") is kept as it is written.
std::string ResolveFromPage(std::string_view page, std::string_view value);
// The same into `resolved`, whose storage is used again: a value resolved
// once per occurrence allocates nothing once the buffer is large enough.
void ResolveFromPage(std::string_view page, std::string_view value, std::string& resolved);

// A resolved path as this platform writes it, with its own separator ("\\" on
// Windows); a URL stays as it is written.
std::string ShownPath(std::string_view resolved);

}  // namespace tagclean
