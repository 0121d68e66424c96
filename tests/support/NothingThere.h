#pragma once

#include "platform/FileSystem.h"

namespace tagclean::testing {

// The code of every refusal of NothingThere (ERROR_NOT_SUPPORTED).
inline constexpr long kNothingThereCode = 50;

// A file system with nothing on it: no file, folder or link exists, nothing
// is read-only, and every call that can fail fails with kNothingThereCode.
// What a test file system that keeps only some calls forwards the others to,
// so that a call it does not expect reaches no disk.
FileSystem& NothingThere();

}  // namespace tagclean::testing
