#pragma once

#include "platform/SystemError.h"

namespace tagclean {

// The system's own error for a want of memory, with its text, as a call that
// failed for it would report it (ENOMEM; ERROR_NOT_ENOUGH_MEMORY), so that it
// is told in the same words as any other failure of that kind. Never fails:
// when not even its text can be had, it comes with the code alone.
SystemError OutOfMemoryError() noexcept;

}  // namespace tagclean
