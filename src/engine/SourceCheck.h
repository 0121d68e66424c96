#pragma once

#include <string>

#include "platform/FileSystem.h"

namespace tagclean {

// Looks at the source of a run before anything is written: sets `refusal`
// to the message that says why the file is left alone (read-only, UTF-16
// text), or leaves it empty when the file may be cleaned. Returns false, with
// `error`, when the file could not be examined.
bool CheckCleanable(const std::string& source, FileSystem& files, std::string& refusal,
                    SystemError& error);

}  // namespace tagclean
