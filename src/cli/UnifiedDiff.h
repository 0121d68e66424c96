#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "cli/SpillText.h"

namespace tagclean {

// A line of a page as it stands: its text and the line end that follows it
// ("\r\n", "\n", a lone "\r", or "" for a last line without one).
struct PageLine {
    std::string Text;
    std::string End;
};

// What a dry run of one page says.
struct PageDiff {
    std::string Head;            // the summary of line ends and the file names
    SpillText Hunks;             // what follows the head; empty when the run would change nothing
    std::size_t ChangedLines;    // lines whose text would change
    std::size_t LineEndsToCrLf;  // line ends that are not CR LF yet

    // The head and the hunks as one text.
    std::string Text();
};

// Writes the unified diff (three lines of context) of a page that a run
// rewrites line for line, each new line with CR LF: `patch -p0` applied with
// it gives exactly the bytes that the run writes. A line end that changes is
// a change like any other, so every line of a page with LF ends is told
// changed; a summary line before the diff, which patch passes over, counts
// such line ends.
//
// The old side is the page's bytes in the lines that patch reads, which end
// at LF only: a run of lines that end in a lone CR is one line to patch,
// which the run makes several. The lines of the two sides are therefore
// counted apart.
//
// A hunk is written as soon as the page has gone past its last context line,
// and only the few lines of context before a change are kept.
class UnifiedDiffWriter {
  public:
    // A diff kept in memory, whatever its length.
    UnifiedDiffWriter() = default;
    // A diff that moves on into temporary files at `spill` as it grows.
    explicit UnifiedDiffWriter(const SpillPlace& spill)
        : hunk_(spill), runNewTexts_(spill), hunks_(spill) {}

    // The next line of the page, as it stands and as a run would write it.
    void Line(std::string_view oldText, std::string_view oldEnd, std::string_view newText);
    // The diff of the page at `path`, once every line was given.
    PageDiff Finish(std::string_view path);

  private:
    void Changed(std::string_view oldText, std::string_view oldEnd, std::string_view newText);
    void Unchanged(std::string_view text);
    // Opens a hunk, or takes the unchanged lines since the open hunk's last
    // change into it: a change begins.
    void BeginChange();
    // Adds the new lines of the run of changed lines, which follow its old ones.
    void EndRun();
    // Writes the open hunk with `context` of the unchanged lines after it.
    void CloseHunk(std::size_t context);

    std::size_t changedLines_ = 0;
    std::size_t lineEndsToCrLf_ = 0;
    std::size_t oldLines_ = 0;  // the lines of the page as patch reads it, so far
    std::size_t newLines_ = 0;  // the lines the run writes, so far
    // The last old line ended in a lone CR: to patch, the page's line goes on.
    bool oldLineOpen_ = false;
    // Unchanged lines, which end in CR LF on both sides: their texts.
    std::deque<std::string> before_;  // the lines just before, while no hunk is open
    std::vector<std::string> after_;  // the lines since the open hunk's last change
    bool hunkOpen_ = false;
    std::size_t hunkOldStart_ = 0;  // the hunk's first line on each side, from 0
    std::size_t hunkNewStart_ = 0;
    std::size_t hunkOldLines_ = 0;
    std::size_t hunkNewLines_ = 0;
    SpillText hunk_;         // the open hunk's lines
    SpillText runNewTexts_;  // the "+" lines of the run of changed lines
    SpillText hunks_;        // the hunks written
};

// The diff of a whole page at once; `oldLines` and `newLines` face each
// other line for line.
PageDiff UnifiedDiff(std::string_view path, const std::vector<PageLine>& oldLines,
                     const std::vector<std::string>& newLines);

}  // namespace tagclean
