#include "ui/win32/Win32LinkShell.h"

#include <windows.h>
// shellapi.h needs windows.h before it.
#include <shellapi.h>

#include "ui/win32/WideText.h"

namespace tagclean {

std::int32_t Win32LinkShell::Open(WindowHandle owner, const std::string& target,
                                  const std::string& workingFolder) {
    // No verb: the target's default one. No parameters: the target is the link.
    const HINSTANCE answer =
        ::ShellExecuteW(reinterpret_cast<HWND>(owner), nullptr, WideFromUtf8(target).c_str(),
                        nullptr, WideFromUtf8(workingFolder).c_str(), SW_SHOWNORMAL);
    // The shell's code comes dressed as an instance handle for old programs'
    // sake; the code itself is a small number.
    return static_cast<std::int32_t>(reinterpret_cast<INT_PTR>(answer));
}

}  // namespace tagclean
