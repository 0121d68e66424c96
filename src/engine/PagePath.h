#pragma once

#include <string>

#include "platform/FileSystem.h"

namespace tagclean {

// A page as its user named it, and where it lies. A page named through a
// symbolic link is cleaned where the link leads: the link stays a link, and
// the backup and temporary file lie beside the file itself, made there
// without passing through the link again.
struct PagePath {
    std::string named;   // as the user gave it: what the run's texts name
    std::string onDisk;  // the file it leads to, by FileSystem::ResolveLinks
};

// True when `named` is there but leads to no file: a symbolic link to a name
// that is not there, or round a loop of links. Never fails.
bool LeadsNowhere(FileSystem& files, const std::string& named);

}  // namespace tagclean
