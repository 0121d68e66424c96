/*
 * Hands over the thread's last error and its text straight from the system.
 */
#include "platform/win32/Win32SystemErrors.h"

#include <windows.h>

namespace tagclean {

std::uint32_t Win32SystemErrors::LastError() { return ::GetLastError(); }

std::uint32_t Win32SystemErrors::MessageText(std::uint32_t code, char* buffer, std::uint32_t size) {
    // System texts may hold inserts such as %1; with no arguments passed, they must stay
    // unexpanded.
    constexpr DWORD kFlags = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
    static_assert(kFlags == 0x1200);
    return ::FormatMessageA(kFlags, nullptr, code, 0, buffer, size, nullptr);
}

}  // namespace tagclean
