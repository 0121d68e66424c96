#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "cli/UnifiedDiff.h"
#include "engine/CleaningRun.h"

namespace tagclean {

// What a preview learns of one page: how many lines and line ends a cleaning
// run would change, and, when the lines are kept, the page's diff.
class PagePreview final : public PreviewLines {
  public:
    explicit PagePreview(bool keepLines) : keepLines_(keepLines) {}

    void OnLine(std::string_view oldText, std::string_view oldEnd,
                std::string_view newText) override;

    // The result line of a dry run for the page at `path`.
    std::string Summary(std::string_view path) const;
    // The page's unified diff; empty unless the lines were kept.
    PageDiff Diff(std::string_view path) const;

  private:
    bool keepLines_;
    std::size_t changedLines_ = 0;
    std::size_t lineEndsToCrLf_ = 0;
    std::vector<PageLine> oldLines_;
    std::vector<std::string> newLines_;
};

}  // namespace tagclean
