#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "batch/ClashIndex.h"
#include "batch/SiteWalk.h"
#include "engine/StagedFile.h"
#include "platform/FileSystem.h"

namespace tagclean {

// How many clashes standard error shows; the rest are counted.
inline constexpr std::size_t kClashesOnStandardError = 20;

// The report of `clashes` for standard error: the first kClashesOnStandardError, each
// path with its first page and line and how many more places name it, then
// one line that counts them all and says where the whole list is: in
// `reportFile`, or with --clash-report when it is empty. Empty when there is
// no clash.
std::string ClashesOnScreen(const NameClashes& clashes, const std::vector<WalkedFile>& batch,
                            const std::string& reportFile);

// Every path of a clash, one tab-separated line each: bare name, path, first
// page, first line, number of places.
std::string ClashTableLines(const NameClash& clash, const std::vector<WalkedFile>& batch);

// The --clash-report file, written whole or not at all: its content grows in
// a temporary file beside it (a StagedFile that keeps no backup), which takes
// its name in one atomic step. A report that is never put in place leaves
// nothing behind.
class ClashReportFile {
  public:
    // Creates the temporary file for a report at `path`. On failure returns
    // null with the reason in `reason`, and nothing is changed.
    static std::unique_ptr<ClashReportFile> Create(FileSystem& files, const std::string& path,
                                                   std::string& reason);

    // Writes the lines of every clash, puts them on the disk and in the
    // report's place. Once only. On failure the report's path is as it was
    // (or holds the whole report, when only the flush of its finished move
    // failed) and `error` says why.
    bool Commit(const NameClashes& clashes, const std::vector<WalkedFile>& batch,
                SystemError& error);

  private:
    explicit ClashReportFile(std::unique_ptr<StagedFile> staged);

    std::unique_ptr<StagedFile> staged_;
};

}  // namespace tagclean
