#pragma once

#include <string_view>

#include "platform/FileSystem.h"

namespace tagclean {

// True when a directory search for `name` finds a file (hidden ones count),
// not a folder.
// A name of spaces only is not there; one trailing "\" and surrounding double
// quotes are not part of the name. Never fails.
bool FileExists(FileSystem& files, std::string_view name);

// True when `name` names a folder. A name of spaces only is not there;
// surrounding double quotes are not part of the name, a trailing "\" is.
// Never fails.
bool FolderExists(FileSystem& files, std::string_view name);

}  // namespace tagclean
