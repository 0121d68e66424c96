#pragma once

#include <cstdio>
#include <string>

#include "cli/CliOptions.h"
#include "platform/FileSystem.h"
#include "platform/TemporaryFolder.h"

namespace tagclean {

struct CliStreams {
    std::FILE* Out;
    std::FILE* Err;
    std::FILE* Bar;  // where the progress bar is drawn; null for none
    // Where an output too long to be held in memory (a page's diff) waits
    // in temporary files, made through the batch's file system, until it is
    // written; empty keeps it in memory.
    std::string SpillFolder = TemporaryFolder();
};

// Cleans the files that `options` names, side by side by its jobs, and
// writes one result line per file on `out` (reasons on `err`) in the order of
// the batch; a dry run (-n, --diff) writes what each file would become
// instead and changes nothing. After the batch the name clashes among the
// stripped values are told on `err`. Answers the exit status (ExitStatus.h).
// A --clash-report file that would take the place of a page or its backup is
// a usage error (WhyNoReportAt).
int CleanBatch(const CliOptions& options, FileSystem& files, const CliStreams& streams);

}  // namespace tagclean
