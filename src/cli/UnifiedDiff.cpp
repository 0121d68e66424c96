/*
 * Turns a page's lines, given one by one, into the hunks of a unified diff. Line sends each to
 * Changed or Unchanged: old lines go straight into the open hunk, new ones wait in runNewTexts_
 * until EndRun puts them after the old ones. Enough unchanged lines, or Finish, close the hunk and
 * move it to hunks_. Finish comes last and hands the hunks over, so a writer serves one page.
 */
#include "cli/UnifiedDiff.h"

#include <algorithm>

#include "cli/CliName.h"

namespace tagclean {
namespace {

constexpr std::size_t kContext = 3;
constexpr std::string_view kCrLf = "\r\n";
// Ends an old line that the page leaves without LF.
constexpr std::string_view kNoNewline = "\n\\ No newline at end of file\n";

void AppendNewLine(char mark, std::string_view text, SpillText& out) {
    out.Append(std::string_view(&mark, 1));
    out.Append(text);
    out.Append(kCrLf);
}

}  // namespace

std::string PageDiff::Text() {
    std::string text = Head;
    Hunks.AppendTo(text);
    return text;
}

void UnifiedDiffWriter::Line(std::string_view oldText, std::string_view oldEnd,
                             std::string_view newText) {
    if (oldEnd != kCrLf) ++lineEndsToCrLf_;
    if (oldText != newText) ++changedLines_;
    // While an old line is open, even an equal line belongs to the change. "a" with a lone CR,
    // then "b" with CR LF, make one "-" line holding both, followed by "+a" and "+b": one old
    // line, two new.
    if (oldLineOpen_ || oldEnd != kCrLf || oldText != newText) {
        Changed(oldText, oldEnd, newText);
    } else {
        Unchanged(oldText);
    }
}

void UnifiedDiffWriter::Changed(std::string_view oldText, std::string_view oldEnd,
                                std::string_view newText) {
    if (!oldLineOpen_) {
        BeginChange();
        hunk_.Append("-");
        ++oldLines_;
        ++hunkOldLines_;
    }
    hunk_.Append(oldText);
    hunk_.Append(oldEnd);
    oldLineOpen_ = oldEnd == "\r";
    if (oldEnd.empty()) hunk_.Append(kNoNewline);
    AppendNewLine('+', newText, runNewTexts_);
    ++newLines_;
    ++hunkNewLines_;
}

void UnifiedDiffWriter::BeginChange() {
    if (!hunkOpen_) {
        hunkOpen_ = true;
        hunkOldStart_ = oldLines_ - before_.size();
        hunkNewStart_ = newLines_ - before_.size();
        hunkOldLines_ = 0;
        hunkNewLines_ = 0;
        after_.assign(std::make_move_iterator(before_.begin()),
                      std::make_move_iterator(before_.end()));
        before_.clear();
    } else if (!after_.empty()) {
        EndRun();
    }
    for (const std::string& text : after_) AppendNewLine(' ', text, hunk_);
    hunkOldLines_ += after_.size();
    hunkNewLines_ += after_.size();
    after_.clear();
}

void UnifiedDiffWriter::Unchanged(std::string_view text) {
    ++oldLines_;
    ++newLines_;
    if (!hunkOpen_) {
        before_.emplace_back(text);
        if (before_.size() > kContext) before_.pop_front();
        return;
    }
    after_.emplace_back(text);
    // A hunk goes on while the next change is close enough to share context.
    if (after_.size() <= 2 * kContext) return;
    EndRun();
    CloseHunk(kContext);
    before_.assign(std::make_move_iterator(after_.end() - kContext),
                   std::make_move_iterator(after_.end()));
    after_.clear();
}

void UnifiedDiffWriter::EndRun() { hunk_.AppendFrom(runNewTexts_); }

void UnifiedDiffWriter::CloseHunk(std::size_t context) {
    for (std::size_t i = 0; i < context; ++i) AppendNewLine(' ', after_[i], hunk_);
    hunks_.Append("@@ -" + std::to_string(hunkOldStart_ + 1) + "," +
                  std::to_string(hunkOldLines_ + context) + " +" +
                  std::to_string(hunkNewStart_ + 1) + "," +
                  std::to_string(hunkNewLines_ + context) + " @@\n");
    hunks_.AppendFrom(hunk_);
    hunkOpen_ = false;
}

PageDiff UnifiedDiffWriter::Finish(std::string_view path) {
    // A page that ends in a lone CR ends its last line to patch without LF.
    if (oldLineOpen_) hunk_.Append(kNoNewline);
    oldLineOpen_ = false;
    if (hunkOpen_) {
        EndRun();
        CloseHunk(std::min(after_.size(), kContext));
    }
    PageDiff diff{"", {}, changedLines_, lineEndsToCrLf_};
    if (lineEndsToCrLf_ > 0) {
        diff.Head += std::string(kCliPrefix) + std::string(path) + ": " +
                     std::to_string(lineEndsToCrLf_) + " line ends would become CR LF\n";
    }
    if (!hunks_.Empty()) {
        // A tab ends each name, so that patch takes a name with spaces whole.
        diff.Head += "--- " + std::string(path) + "\t\n+++ " + std::string(path) + "\t\n";
        diff.Hunks = std::move(hunks_);
    }
    return diff;
}

// newLines needs at least as many entries as oldLines, whose length alone bounds the loop.
PageDiff UnifiedDiff(std::string_view path, const std::vector<PageLine>& oldLines,
                     const std::vector<std::string>& newLines) {
    UnifiedDiffWriter writer;
    for (std::size_t i = 0; i < oldLines.size(); ++i) {
        writer.Line(oldLines[i].Text, oldLines[i].End, newLines[i]);
    }
    return writer.Finish(path);
}

}  // namespace tagclean
