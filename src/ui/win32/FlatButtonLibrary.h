#pragma once

#include <string>

#include "platform/SystemError.h"
#include "platform/win32/Handles.h"

namespace tagclean {

// Loads the flat-button control from `path` (always a full path: a bare name
// would load any FLATBTN.OCX of the current folder) and registers its window
// class. On failure returns an empty handle and fills `error`.
UniqueLibrary LoadFlatButtonLibrary(const std::string& path, SystemError& error);

}  // namespace tagclean
