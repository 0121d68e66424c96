#pragma once

#include "platform/SystemError.h"

namespace tagclean {

// The calling thread's last Win32 error with the system's text for it.
SystemError LastSystemError();

}  // namespace tagclean
