#pragma once

#include <memory>
#include <string>

#include "engine/PageOutcome.h"
#include "engine/PagePath.h"
#include "platform/FileSystem.h"

namespace tagclean {

// Opens the source of a run, where it lies, and looks at it before anything
// is written. Returns it open for reading from its start, its first bytes
// read once for the dry run and the cleaning alike, when it may be cleaned. Returns
// null with `whyNot` set to why the file is left alone (not there,
// read-only, UTF-16 text) or to the system's error when it could not be
// examined.
std::unique_ptr<InputFile> OpenCleanable(const PagePath& source, FileSystem& files,
                                         PageOutcome& whyNot);

}  // namespace tagclean
