#pragma once

#include <string>

namespace tagclean {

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

}  // namespace tagclean
