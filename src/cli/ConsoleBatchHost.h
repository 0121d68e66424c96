#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "batch/BatchHost.h"
#include "batch/SiteWalk.h"
#include "cli/BatchConsole.h"
#include "cli/SpillText.h"

namespace tagclean {

// What the console tells of each page of a pass.
enum class ConsoleTells {
    Results,    // the result line of a cleaning run
    Summaries,  // what a dry run would change
    Diffs,      // the unified diff of a dry run
    Nothing,    // the dry run first, which only gathers the name clashes
};

// The console as the host of a batch: each page's reason (OutcomeLines.h)
// and then its result, told in the batch's order; the bar counts the bytes.
class ConsoleBatchHost final : public BatchHost {
  public:
    // A diff too long for memory waits at `spill`, in a file like its page;
    // without one, in memory.
    ConsoleBatchHost(BatchConsole& console, const std::vector<WalkedFile>& pages,
                     ConsoleTells tells, SpillPlace spill = {})
        : console_(console), pages_(pages), tells_(tells), spill_(std::move(spill)) {}

    void AddBytes(std::uint64_t bytes) override { console_.AddBytes(bytes); }
    std::unique_ptr<PageRecord> BeginPage(std::size_t page) override;
    bool StopRequested() override { return false; }

    // False once a page failed, or its report could not be told whole.
    bool AllTold() const { return allTold_; }

  private:
    class Record;

    BatchConsole& console_;
    const std::vector<WalkedFile>& pages_;
    ConsoleTells tells_;
    SpillPlace spill_;
    std::atomic<bool> allTold_ = true;
};

}  // namespace tagclean
