#pragma once

#include <string_view>

#include "platform/FileSystem.h"

// The existence checks of a name as a user or a command line gives it, not
// yet a path: a name of spaces only names nothing, and surrounding double
// quotes are not part of it. A path already made is asked of the file layer
// itself (FileSystem::FileExists, FileSystem::FolderExists).

namespace tagclean {

// True when `name` names a file as FileSystem::FileExists finds one (hidden
// ones count), not a folder; one trailing "\" is not part of the name.
// Never fails.
bool GivenFileExists(FileSystem& files, std::string_view name);

// True when `name` names a folder; a trailing "\" is part of the name.
// Never fails.
bool GivenFolderExists(FileSystem& files, std::string_view name);

}  // namespace tagclean
