#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>

#include "cli/FileReport.h"

namespace tagclean {

// The progress bar of a batch: a bar and percentage of the bytes done, and
// the count of files done, e.g. "[########      ]  21%  3/14 files". Without
// bytes to count, the files alone make the share.
std::string ProgressBarText(std::size_t filesDone, std::size_t totalFiles, std::uint64_t bytesDone,
                            std::uint64_t totalBytes);

// Where a batch writes: the reports to standard output and error, and one
// progress bar for the whole batch on `bar` (standard error on a terminal;
// null for none). Every call may come from any worker thread.
class BatchConsole {
  public:
    BatchConsole(std::FILE* out, std::FILE* err, std::FILE* bar, std::size_t totalFiles,
                 std::uint64_t totalBytes);

    // More bytes of the batch are cleaned.
    void AddBytes(std::uint64_t bytes);
    // One more file is done.
    void FileDone();
    // Writes a file's report, the bar cleared first and drawn again after.
    // A long piece that could not be kept whole makes the report fail, and
    // says so.
    void Tell(FileReport& report);
    // Clears the bar for good.
    void Finish();

  private:
    void DrawIfChanged();
    void Clear();

    std::mutex mutex_;
    std::FILE* out_;
    std::FILE* err_;
    std::FILE* bar_;
    std::size_t totalFiles_;
    std::uint64_t totalBytes_;
    std::size_t filesDone_ = 0;
    std::uint64_t bytesDone_ = 0;
    std::string shown_;  // what the bar shows now; empty when cleared
};

}  // namespace tagclean
