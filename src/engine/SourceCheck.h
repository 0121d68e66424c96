#pragma once

#include <string>

#include "engine/PagePath.h"
#include "platform/FileSystem.h"

namespace tagclean {

// Looks at the source of a run, where it lies, before anything is written:
// sets `refusal` to the message that says why the file is left alone
// (read-only, UTF-16 text), naming it as its user did, or leaves it empty
// when the file may be cleaned. Returns false, with `error`, when the file
// could not be examined.
bool CheckCleanable(const PagePath& source, FileSystem& files, std::string& refusal,
                    SystemError& error);

}  // namespace tagclean
