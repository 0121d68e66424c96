#include "platform/TemporaryFolder.h"

#include <windows.h>

#include "platform/win32/SystemPath.h"

namespace tagclean {

std::string TemporaryFolder() {
    // The longest answer the call gives, its final "\" and NUL included.
    wchar_t folder[MAX_PATH + 1];
    const DWORD length = ::GetTempPathW(MAX_PATH + 1, folder);
    if (length == 0 || length > MAX_PATH) return "";
    return ProgramText(std::wstring_view(folder, length));
}

}  // namespace tagclean
