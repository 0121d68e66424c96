#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tagclean {

// A line of a page as it stands: its text and the line end that follows it
// ("\r\n", "\n", a lone "\r", or "" for a last line without one).
struct PageLine {
    std::string text;
    std::string end;
};

// What a preview of one page says.
struct PageDiff {
    std::string text;            // empty when nothing would change
    std::size_t changedLines;    // lines whose text would change
    std::size_t lineEndsToCrLf;  // line ends that are not CR LF yet
};

// The unified diff (three lines of context) that turns the text of
// `oldLines` into `newLines`, line i of the one into line i of the other:
// content only. Every line keeps its own line end in the diff, so that
// `patch -p0` applies it to the page as it stands (a lone CR aside, which
// patch does not take for a line end); the change of the line ends to CR LF
// is told in a summary line before the diff instead, which patch passes over.
PageDiff UnifiedDiff(std::string_view path, const std::vector<PageLine>& oldLines,
                     const std::vector<std::string>& newLines);

}  // namespace tagclean
