#include "platform/OutOfMemory.h"

#include <windows.h>

#include "platform/win32/Win32SystemErrors.h"

namespace tagclean {

SystemError OutOfMemoryError() noexcept {
    try {
        Win32SystemErrors errors;
        return SystemErrorOf(errors, ERROR_NOT_ENOUGH_MEMORY);
    } catch (...) {  // The code says enough when its text finds no room.
        return {ERROR_NOT_ENOUGH_MEMORY, {}};
    }
}

}  // namespace tagclean
