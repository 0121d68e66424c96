#pragma once

#include <string>
#include <string_view>

namespace tagclean {

// The program's first year and this year.
inline constexpr const char* kCopyrightYears = "2026, 2026";

// The values that Main fixes at start-up and the rest of the program reads.
// Empty until Main sets them; kept for the life of the process.
struct ProgramValues {
    // The executable's folder, always ending in "\".
    std::string AppPath;
    std::string AppTitle;
    std::string CopyrightYears;
    // The file most recently taken for cleaning: it seeds the open dialog.
    std::string CurrentFile;
};

// `folder` as the platform gives it: without a trailing "\" except at a
// drive root.
std::string AppPathFrom(std::string_view folder);

}  // namespace tagclean
