#pragma once

#include <string>
#include <string_view>

namespace tagclean {

// Both name the file in lower case, every letter of it (LetterCase.h).

// What the command-line loop asks after each run, its result before it.
inline constexpr const char* kParseAnotherFile = "\r\rDo you want to parse another file?";

// The command-line loop's question after each run.
std::string ParseAnotherFileText(bool ok, std::string_view name);
// The open action's result after its run.
std::string OpenResultText(bool ok, std::string_view name);
// The flat-button control at `path` cannot be used; `reason` is the system's.
std::string ControlMissingText(std::string_view path, std::string_view reason);
// A name that is neither a file nor a folder.
std::string FileNotFoundText(std::string_view name);

}  // namespace tagclean
