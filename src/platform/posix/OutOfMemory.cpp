#include "platform/OutOfMemory.h"

#include <cerrno>
#include <cstring>

namespace tagclean {

SystemError OutOfMemoryError() noexcept {
    SystemError error{ENOMEM, {}};
    char text[256] = {};
    try {
        error.Description = ::strerror_r(ENOMEM, text, sizeof text);
    } catch (...) {  // The code says enough when its text finds no room.
    }
    return error;
}

}  // namespace tagclean
