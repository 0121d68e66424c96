#pragma once

namespace tagclean {

// The application title: the caption of every message box that names no
// other, and the main window's text between runs.
inline constexpr const char* kAppTitle = "Tag Cleaner";

}  // namespace tagclean
