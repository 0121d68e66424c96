#pragma once

#include <string>
#include <string_view>

namespace tagclean {

// The UTF-16 form of a UTF-8 text, for the wide calls that show every
// character whatever the system's ANSI code page. A byte that is no part of a
// valid sequence becomes U+FFFD.
std::wstring WideFromUtf8(std::string_view text);

}  // namespace tagclean
