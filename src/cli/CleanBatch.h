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
// the batch; a preview (-n, --diff) writes what each file would become
// instead and changes nothing. After the batch the name clashes among the
// stripped values are told on `err`. Answers the exit status (ExitStatus.h).
// A --clash-report file that would take the place of a page or its backup is
// a usage error (WhyNoReportAt).
int CleanBatch(const CliOptions& options, FileSystem& files, const CliStreams& streams);

}  // namespace tagclean
