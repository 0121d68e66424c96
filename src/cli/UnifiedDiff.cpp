#include "cli/UnifiedDiff.h"

#include <algorithm>

#include "cli/CliName.h"

namespace tagclean {
namespace {

constexpr std::size_t kContext = 3;

void AppendLine(char mark, std::string_view text, std::string_view end, SpillText& out) {
    std::string line(1, mark);
    line.append(text);
    line.append(end.empty() ? "\n\\ No newline at end of file\n" : end);
    out.Append(line);
}

}  // namespace

std::string PageDiff::Text() {
    std::string text = head;
    hunks.AppendTo(text);
    return text;
}

void UnifiedDiffWriter::Line(std::string_view oldText, std::string_view oldEnd,
                             std::string_view newText) {
    if (oldEnd != "\r\n") ++lineEndsToCrLf_;
    if (oldText != newText) {
        Changed(oldText, oldEnd, newText);
    } else {
        Unchanged(oldText, oldEnd);
    }
    ++lines_;
}

void UnifiedDiffWriter::Changed(std::string_view oldText, std::string_view oldEnd,
                                std::string_view newText) {
    ++changedLines_;
    if (!hunkOpen_) {
        hunkOpen_ = true;
        hunkStart_ = lines_ - before_.size();
        hunkLines_ = 0;
        after_.assign(before_.begin(), before_.end());
        before_.clear();
    }
    if (!after_.empty()) EndRun();
    for (const PageLine& line : after_) AppendLine(' ', line.text, line.end, hunk_);
    hunkLines_ += after_.size() + 1;
    after_.clear();
    AppendLine('-', oldText, oldEnd, hunk_);
    // Content only: a changed line keeps the end it had.
    AppendLine('+', newText, oldEnd, runNewTexts_);
}

void UnifiedDiffWriter::Unchanged(std::string_view text, std::string_view end) {
    if (!hunkOpen_) {
        before_.push_back({std::string(text), std::string(end)});
        if (before_.size() > kContext) before_.pop_front();
        return;
    }
    after_.push_back({std::string(text), std::string(end)});
    // A hunk goes on while the next change is close enough to share context.
    if (after_.size() <= 2 * kContext) return;
    EndRun();
    CloseHunk(kContext);
    before_.assign(after_.end() - kContext, after_.end());
    after_.clear();
}

void UnifiedDiffWriter::EndRun() { hunk_.AppendFrom(runNewTexts_); }

void UnifiedDiffWriter::CloseHunk(std::size_t context) {
    for (std::size_t i = 0; i < context; ++i) AppendLine(' ', after_[i].text, after_[i].end, hunk_);
    const std::size_t lines = hunkLines_ + context;
    const std::string range = std::to_string(hunkStart_ + 1) + "," + std::to_string(lines);
    hunks_.Append("@@ -" + range + " +" + range + " @@\n");
    hunks_.AppendFrom(hunk_);
    hunkOpen_ = false;
}

PageDiff UnifiedDiffWriter::Finish(std::string_view path) {
    if (hunkOpen_) {
        EndRun();
        CloseHunk(std::min(after_.size(), kContext));
    }
    PageDiff diff{"", {}, changedLines_, lineEndsToCrLf_};
    if (lineEndsToCrLf_ > 0) {
        diff.head += std::string(kCliPrefix) + std::string(path) + ": " +
                     std::to_string(lineEndsToCrLf_) + " line ends would become CR LF\n";
    }
    if (!hunks_.Empty()) {
        // A tab ends each name, so that patch takes a name with spaces whole.
        diff.head += "--- " + std::string(path) + "\t\n+++ " + std::string(path) + "\t\n";
        diff.hunks = std::move(hunks_);
    }
    return diff;
}

PageDiff UnifiedDiff(std::string_view path, const std::vector<PageLine>& oldLines,
                     const std::vector<std::string>& newLines) {
    UnifiedDiffWriter writer;
    for (std::size_t i = 0; i < oldLines.size(); ++i) {
        writer.Line(oldLines[i].text, oldLines[i].end, newLines[i]);
    }
    return writer.Finish(path);
}

}  // namespace tagclean
