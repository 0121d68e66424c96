#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "cli/UnifiedDiff.h"
#include "engine/CleaningRun.h"

namespace tagclean {

// What a dry run learns of one page: how many lines and line ends a cleaning
// run would change, and, when asked for, the page's diff, written as the page
// is read.
class PageDryRun final : public DryRunLines {
  public:
    // A diff too long for memory waits at `spill`.
    PageDryRun(bool writeDiff, SpillPlace spill) : writeDiff_(writeDiff), diff_(std::move(spill)) {}

    void OnLine(std::string_view oldText, std::string_view oldEnd,
                std::string_view newText) override;

    // The result line of a dry run for the page at `path`.
    std::string Summary(std::string_view path) const;
    // The page's unified diff; empty unless it was asked for. Once only.
    PageDiff Diff(std::string_view path);

  private:
    bool writeDiff_;
    std::size_t changedLines_ = 0;
    std::size_t lineEndsToCrLf_ = 0;
    UnifiedDiffWriter diff_;
};

}  // namespace tagclean
