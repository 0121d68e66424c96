#pragma once

#include <windows.h>

#include <string>

namespace tagclean {

// The full path of the file that `module` was loaded from (null: the
// program's own executable). Empty when the system cannot tell it.
std::string ModulePath(HMODULE module);

// The folder that holds `module`, without a trailing "\" except at a drive
// root ("C:\"), the way the system names a program's folder. Empty when the
// system cannot tell it.
std::string ModuleFolder(HMODULE module);

}  // namespace tagclean
