#pragma once

#include <string>

namespace tagclean {

// The folder the system gives the user for temporary files: TMPDIR, else
// /tmp, on POSIX; GetTempPathW on Windows. Empty when the system names none.
// Each platform has its own half.
std::string TemporaryFolder();

}  // namespace tagclean
