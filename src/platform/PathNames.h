#pragma once

// Texts of paths, as the system writes them: nothing here asks the disk.

#include <string>
#include <string_view>

namespace tagclean {

// Where the file name of `path` starts: just after its last separator ("/"
// or "\\"), or 0 for a bare name.
std::size_t FileNameStart(std::string_view path);

// The folder that holds `path`: its path up to and with the last separator,
// or "." for a bare name. A view into `path`, or of a literal.
std::string_view FolderOf(std::string_view path);

// `folder` with one "\" at its end: the platform gives folders without one,
// except at a drive root.
std::string WithBackslash(std::string_view folder);

// The file name of the executable at `path` (its last "\" part) without a
// final ".exe" in any case; another extension stays.
std::string ProgramBaseName(std::string_view path);

}  // namespace tagclean
