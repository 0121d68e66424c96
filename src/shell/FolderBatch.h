#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "batch/BatchHost.h"
#include "batch/SiteWalk.h"
#include "shell/FolderTexts.h"
#include "shell/Startup.h"

namespace tagclean {

// The main window as the host of a batch: it counts the bytes done for the
// progress band, keeps the first failures for the summary, and carries the
// user's request to stop from the window's thread to the workers.
class FolderBatchHost final : public BatchHost {
  public:
    explicit FolderBatchHost(const std::vector<WalkedFile>& pages);

    void AddBytes(std::uint64_t bytes) override { bytesDone_ += bytes; }
    std::unique_ptr<PageRecord> BeginPage(std::size_t page) override;
    bool StopRequested() override { return stopRequested_; }

    // From any thread: no further page is begun.
    void RequestStop() { stopRequested_ = true; }
    // From any thread: the window was closed. No further page is begun, and
    // the program ends once the pass is over.
    void RequestEnd() {
        endRequested_ = true;
        RequestStop();
    }
    bool EndRequested() const { return endRequested_; }
    // The share of the batch's bytes done, 0 to 100; from any thread.
    float Percent() const;
    // The first kFailuresShown pages that failed, in the batch's order; read
    // once the pass is over.
    const std::vector<FailedPath>& Failures() const { return failures_; }

  private:
    class Record;

    const std::vector<WalkedFile>& pages_;
    std::uint64_t totalBytes_ = 0;
    std::atomic<std::uint64_t> bytesDone_ = 0;
    std::atomic<bool> stopRequested_ = false;
    std::atomic<bool> endRequested_ = false;
    std::vector<FailedPath> failures_;  // written as pages end, on the pass's thread
};

// Cleans the pages that `paths` (folders and files) stand for, as
// `tagclean-cli -r` takes them, through the main window: a dry run that changes
// nothing counts the pages and finds the name clashes, the user is asked,
// and the pages are cleaned as a single run would clean each. Answers the
// summary's text; none when the user stopped the dry run or said No, and
// nothing changed, or when the window was closed during a pass: the
// program is then ended, with the pages begun whole and no box shown.
std::optional<std::string> CleanFolders(const std::vector<std::string>& paths,
                                        const ProgramValues& values, ShellServices& shell,
                                        Messages& messages);

// Folders and files dropped on the idle main window: CleanFolders, and its
// summary in an information box.
void CleanDropped(const std::vector<std::string>& paths, const ProgramValues& values,
                  ShellServices& shell, Messages& messages);

}  // namespace tagclean
