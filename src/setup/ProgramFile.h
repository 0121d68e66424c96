#pragma once

#include <string>

namespace tagclean::setup {

// Where the running executable lies.
struct ProgramFile {
    // Its folder, with or without a trailing "\".
    std::string Folder;
    // Its file name without ".exe", as the system gives it ("tagclean").
    std::string BaseName;
};

}  // namespace tagclean::setup
