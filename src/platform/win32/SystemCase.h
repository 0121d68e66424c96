#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace tagclean {

// `text`, read in code page `codePage`, with the system's case mapping
// `mapFlags` (LCMAP_LOWERCASE or LCMAP_UPPERCASE) applied to its UTF-16 form
// in the invariant locale: the same for every user, as file names are
// compared. Nothing when the text is not valid in the code page or its new
// letters cannot be written back in it.
std::optional<std::string> SystemCase(std::string_view text, UINT codePage, DWORD mapFlags);

}  // namespace tagclean
