#pragma once

// Who the program is: its title, its copyright years and its version, each
// written once. The version's numbers and text are in Version.h, which the
// resource scripts read as well.

#include "Version.h"

namespace tagclean {

// The application title: the caption of every message box that names no
// other, and the main window's text between runs.
inline constexpr const char* kAppTitle = "Tag Cleaner";

// The program's first year and this year.
inline constexpr const char* kCopyrightYears = "2026, 2026";

}  // namespace tagclean
