#pragma once

#include <memory>
#include <string>

#include "engine/PagePath.h"
#include "platform/FileSystem.h"

namespace tagclean {

// Opens the source of a run, where it lies, and looks at it before anything
// is written. Returns it open for reading from its start, its first bytes
// read once for the look and the run alike, when it may be cleaned. Returns
// null with `refusal` set to the message that says why the file is left
// alone (read-only, UTF-16 text), naming it as its user did; or null with
// `error` when the file could not be examined.
std::unique_ptr<InputFile> OpenCleanable(const PagePath& source, FileSystem& files,
                                         std::string& refusal, SystemError& error);

}  // namespace tagclean
