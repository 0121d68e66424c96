#pragma once

#include <string>

#include "engine/CleaningHost.h"
#include "engine/EngineState.h"
#include "platform/FileSystem.h"
#include "platform/Messages.h"

namespace tagclean {

// What a cleaning run works with besides its file.
struct CleaningContext {
    EngineState& state;
    CleaningHost& host;
    FileSystem& files;
    Messages& messages;
};

// Cleans the file at `source` in place: normalises its line ends, rewrites
// every line by the active tags, keeps the first backup as `source` + ".bak"
// and puts the cleaned file in the source's place in one atomic step.
//
// Returns true when the cleaned file is in place. On false the source path
// still holds a whole file (the old content, or at most its normalised form),
// the backup the original bytes, and no temporary file is left; the failure
// was reported with a message, except for a source that does not exist.
bool CleanFile(const std::string& source, const CleaningContext& context);

}  // namespace tagclean
