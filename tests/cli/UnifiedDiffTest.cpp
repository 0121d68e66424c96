/*
 * Checks UnifiedDiff on small pages held in memory: each row of a table gives the old lines with
 * their ends and the new texts, and one parameterised test compares the diff and its two counts.
 * The new texts carry no line ends, since each line is written with CR LF. Longer pages come from
 * Numbered and their new texts from TextsWith, called with the same count so that the lines pair
 * up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/UnifiedDiff.h"
#include "support/CaseName.h"

namespace tagclean {
namespace {

struct DiffCase {
    const char* name;
    std::vector<PageLine> oldLines;
    std::vector<std::string> newLines;
    const char* text;
    // Counts lines whose text differs; a new line end alone does not count, so OnlyLineEndsChange
    // expects 0 here.
    std::size_t changedLines;
    // Counts old lines that do not end in CR LF, a last line without an end included: the ends LF,
    // CR, CR LF and none give 3.
    std::size_t lineEndsToCrLf;
};

class UnifiedDiffTable : public ::testing::TestWithParam<DiffCase> {};

TEST_P(UnifiedDiffTable, Writes) {
    const DiffCase& c = GetParam();
    PageDiff diff = UnifiedDiff("site/p.htm", c.oldLines, c.newLines);
    EXPECT_EQ(diff.Text(), c.text);
    EXPECT_EQ(diff.ChangedLines, c.changedLines);
    EXPECT_EQ(diff.LineEndsToCrLf, c.lineEndsToCrLf);
}

// Lines "1" to "n" with CR LF ends but the first one's, to change a few of.
std::vector<PageLine> Numbered(int count, const char* firstEnd = "\r\n") {
    std::vector<PageLine> lines;
    for (int i = 1; i <= count; ++i)
        lines.push_back({std::to_string(i), i == 1 ? firstEnd : "\r\n"});
    return lines;
}

std::vector<std::string> TextsWith(int count, std::vector<std::pair<int, std::string>> changes) {
    std::vector<std::string> texts;
    for (int i = 1; i <= count; ++i) texts.push_back(std::to_string(i));
    // Lines count from 1, so {5, "five"} replaces texts[4]. The number must lie between 1 and
    // count, as operator[] does not check it.
    for (auto& [line, text] : changes) texts[static_cast<std::size_t>(line - 1)] = text;
    return texts;
}

const DiffCase kDiffCases[] = {
    {"NothingChanges", Numbered(3), TextsWith(3, {}), "", 0, 0},
    {"OnlyLineEndsChange",
     {{"a", "\n"}, {"b", "\r"}, {"c", "\r\n"}, {"d", ""}},
     {"a", "b", "c", "d"},
     "tagclean-cli: site/p.htm: 3 line ends would become CR LF\n"
     "--- site/p.htm\t\n+++ site/p.htm\t\n@@ -1,3 +1,4 @@\n"
     "-a\n-b\rc\r\n-d\n\\ No newline at end of file\n+a\r\n+b\r\n+c\r\n+d\r\n",
     0,
     3},
    {"OneLineInTheMiddle", Numbered(9), TextsWith(9, {{5, "five"}}),
     "--- site/p.htm\t\n+++ site/p.htm\t\n"
     "@@ -2,7 +2,7 @@\n 2\r\n 3\r\n 4\r\n-5\r\n+five\r\n 6\r\n 7\r\n 8\r\n",
     1, 0},
    {"FirstAndLastLine", Numbered(2), TextsWith(2, {{1, "one"}, {2, "two"}}),
     "--- site/p.htm\t\n+++ site/p.htm\t\n@@ -1,2 +1,2 @@\n-1\r\n-2\r\n+one\r\n+two\r\n", 2, 0},
    {"ChangesSixLinesApartShareAHunk", Numbered(8), TextsWith(8, {{1, "x"}, {8, "y"}}),
     "--- site/p.htm\t\n+++ site/p.htm\t\n@@ -1,8 +1,8 @@\n-1\r\n+x\r\n 2\r\n 3\r\n 4\r\n 5\r\n"
     " 6\r\n 7\r\n-8\r\n+y\r\n",
     2, 0},
    {"ChangesSevenLinesApartMakeTwoHunks", Numbered(9), TextsWith(9, {{1, "x"}, {9, "y"}}),
     "--- site/p.htm\t\n+++ site/p.htm\t\n@@ -1,4 +1,4 @@\n-1\r\n+x\r\n 2\r\n 3\r\n 4\r\n"
     "@@ -6,4 +6,4 @@\n 6\r\n 7\r\n 8\r\n-9\r\n+y\r\n",
     2, 0},
    {"LfLinesChangeToCrLf",
     {{"<IMG SRC=\"a/b.gif\">", "\n"}, {"text", "\n"}},
     {"<IMG SRC=\"b.gif\">", "text"},
     "tagclean-cli: site/p.htm: 2 line ends would become CR LF\n"
     "--- site/p.htm\t\n+++ site/p.htm\t\n@@ -1,2 +1,2 @@\n"
     "-<IMG SRC=\"a/b.gif\">\n-text\n+<IMG SRC=\"b.gif\">\r\n+text\r\n",
     1,
     2},
    // The run ends the last line with CR LF, as every other.
    {"LastLineWithoutEnd",
     {{"a", "\r\n"}, {"x/y", ""}},
     {"a", "y"},
     "tagclean-cli: site/p.htm: 1 line ends would become CR LF\n"
     "--- site/p.htm\t\n+++ site/p.htm\t\n@@ -1,2 +1,2 @@\n a\r\n"
     "-x/y\n\\ No newline at end of file\n+y\r\n",
     1,
     1},
    {"PageEndsInALoneCr",
     {{"a", "\r\n"}, {"b", "\r"}},
     {"a", "b"},
     "tagclean-cli: site/p.htm: 1 line ends would become CR LF\n"
     "--- site/p.htm\t\n+++ site/p.htm\t\n@@ -1,2 +1,2 @@\n a\r\n"
     "-b\r\n\\ No newline at end of file\n+b\r\n",
     0,
     1},
    // To patch a line ends at LF only: lines that end in a lone CR are one
    // old line, which becomes several new ones.
    {"LoneCrLinesAreOneOldLine",
     {{"1", "\r\n"}, {"2", "\r"}, {"3", "\r"}, {"4", "\r\n"}, {"5", "\r\n"}},
     {"1", "2", "3", "4", "5"},
     "tagclean-cli: site/p.htm: 2 line ends would become CR LF\n"
     "--- site/p.htm\t\n+++ site/p.htm\t\n@@ -1,3 +1,5 @@\n 1\r\n"
     "-2\r3\r4\r\n+2\r\n+3\r\n+4\r\n 5\r\n",
     0,
     2},
    {"ALaterHunkCountsEachSideApart", Numbered(12, "\r"), TextsWith(12, {{12, "twelve"}}),
     "tagclean-cli: site/p.htm: 1 line ends would become CR LF\n"
     "--- site/p.htm\t\n+++ site/p.htm\t\n@@ -1,4 +1,5 @@\n"
     "-1\r2\r\n+1\r\n+2\r\n 3\r\n 4\r\n 5\r\n"
     "@@ -8,4 +9,4 @@\n 9\r\n 10\r\n 11\r\n-12\r\n+twelve\r\n",
     1, 1},
    {"EmptyPage", {}, {}, "", 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Pages, UnifiedDiffTable, ::testing::ValuesIn(kDiffCases),
                         testing::CaseName());

}  // namespace
}  // namespace tagclean
