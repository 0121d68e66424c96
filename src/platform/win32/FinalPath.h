#pragma once

#include <windows.h>

#include <string>

namespace tagclean {

// The path of the file that the open handle `file` reached, as the system
// names it ("\\?\C:\..." or "C:\..."), of any length. On failure returns
// false with the system's last error set, and leaves `path`.
bool FinalPath(HANDLE file, std::wstring& path);

}  // namespace tagclean
