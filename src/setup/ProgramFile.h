#pragma once

#include <string>
#include <string_view>

namespace tagclean::setup {

// Where the running executable lies.
struct ProgramFile {
    // Its folder, with or without a trailing "\".
    std::string folder;
    // Its file name without ".exe", as the system gives it ("tagclean").
    std::string baseName;
};

// `folder` with a "\" at its end.
std::string WithBackslash(std::string folder);

// The file name of the executable at `path` (its last "\" part) without a
// final ".exe" in any case; another extension stays.
std::string ProgramBaseName(std::string_view path);

}  // namespace tagclean::setup
