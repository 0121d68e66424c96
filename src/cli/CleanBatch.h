#pragma once

#include <cstdio>

#include "cli/CliOptions.h"
#include "platform/FileSystem.h"

namespace tagclean {

struct CliStreams {
    std::FILE* out;
    std::FILE* err;
    std::FILE* bar;  // where the progress bar is drawn; null for none
};

// Cleans the files that `options` names, side by side by its jobs, and
// writes one result line per file on `out` (reasons on `err`) in the order of
// the batch. Answers the exit status: 0 when every file was cleaned, 1 when
// any failed or a folder could not be listed, 2 for a usage error (nothing
// is then changed).
int CleanBatch(const CliOptions& options, FileSystem& files, const CliStreams& streams);

}  // namespace tagclean
