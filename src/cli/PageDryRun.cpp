/*
 * Tallies the lines of a page as they arrive and feeds the same lines to the diff writer when a
 * diff is wanted, so the page is never held here.
 */
#include "cli/PageDryRun.h"

#include "platform/CountedWords.h"

namespace tagclean {
void PageDryRun::OnLine(std::string_view oldText, std::string_view oldEnd,
                        std::string_view newText) {
    if (oldText != newText) ++changedLines_;
    // Counted apart from the text: an unchanged line that ends in LF adds here only.
    if (oldEnd != "\r\n") ++lineEndsToCrLf_;
    if (writeDiff_) diff_.Line(oldText, oldEnd, newText);
}

std::string PageDryRun::Summary(std::string_view path) const {
    std::string summary =
        std::string(path) + ": " + Counted(changedLines_, "line", "lines") + " would change";
    if (lineEndsToCrLf_ > 0) {
        summary += ", " + Counted(lineEndsToCrLf_, "line end", "line ends") + " become CR LF";
    }
    return summary + "\n";
}

PageDiff PageDryRun::Diff(std::string_view path) { return diff_.Finish(path); }

}  // namespace tagclean
