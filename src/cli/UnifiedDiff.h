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
    std::string text;
    std::string end;
};

// What a preview of one page says.
struct PageDiff {
    std::string head;            // the summary of line ends and the file names
    SpillText hunks;             // what follows the head; empty when no line would change
    std::size_t changedLines;    // lines whose text would change
    std::size_t lineEndsToCrLf;  // line ends that are not CR LF yet

    // The head and the hunks as one text.
    std::string Text();
};

// Writes the unified diff (three lines of context) of a page that a run
// rewrites line for line: old line N faces new line N, so a hunk is written
// as soon as the page has gone past its last context line, and only the few
// lines of context before a change are kept. Content only: every line keeps
// its own line end in the diff, so that `patch -p0` applies it to the page as
// it stands (a lone CR aside, which patch does not take for a line end); the
// change of the line ends to CR LF is told in a summary line before the
// diff instead, which patch passes over.
class UnifiedDiffWriter {
  public:
    // The next line of the page, as it stands and as a run would write it.
    void Line(std::string_view oldText, std::string_view oldEnd, std::string_view newText);
    // The diff of the page at `path`, once every line was given.
    PageDiff Finish(std::string_view path);

  private:
    void Changed(std::string_view oldText, std::string_view oldEnd, std::string_view newText);
    void Unchanged(std::string_view text, std::string_view end);
    // Adds the new texts of the run of changed lines, which follow its old ones.
    void EndRun();
    // Writes the open hunk with `context` of the unchanged lines after it.
    void CloseHunk(std::size_t context);

    std::size_t lines_ = 0;
    std::size_t changedLines_ = 0;
    std::size_t lineEndsToCrLf_ = 0;
    std::deque<PageLine> before_;  // the unchanged lines just before, while no hunk is open
    std::vector<PageLine> after_;  // the unchanged lines since the open hunk's last change
    bool hunkOpen_ = false;
    std::size_t hunkStart_ = 0;  // the hunk's first line, from 0
    std::size_t hunkLines_ = 0;
    SpillText hunk_;         // the open hunk's lines
    SpillText runNewTexts_;  // the "+" lines of the run of changed lines
    SpillText hunks_;        // the hunks written
};

// The diff of a whole page at once; `oldLines` and `newLines` face each
// other line for line.
PageDiff UnifiedDiff(std::string_view path, const std::vector<PageLine>& oldLines,
                     const std::vector<std::string>& newLines);

}  // namespace tagclean
