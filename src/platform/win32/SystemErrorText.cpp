#include "platform/win32/SystemErrorText.h"

#include <windows.h>

namespace tagclean {

SystemError LastSystemError() {
    const DWORD code = ::GetLastError();
    char text[512] = {};
    DWORD length = ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                    nullptr, code, 0, text, sizeof text, nullptr);
    // The system's texts end with a line end that a message box line must not keep.
    while (length > 0 &&
           (text[length - 1] == '\r' || text[length - 1] == '\n' || text[length - 1] == ' ')) {
        --length;
    }
    return {static_cast<long>(code), std::string(text, length)};
}

}  // namespace tagclean
