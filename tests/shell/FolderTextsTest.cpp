/*
 * Tests the texts a user reads about a folder run: sizes, the question asked before the pages are
 * parsed, the summary afterwards and the folder's short name. Tables of rows pair an input with
 * the exact text expected and are run through parameterised tests. Small builders make clashes of
 * a chosen size for the question table and for the huge sites. Huge sites are not compared with a
 * text: the question and the summary made from them are measured by one shared check on line
 * length and line count. Lines within a text are parted by a carriage return alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "platform/FileSystem.h"
#include "shell/FolderTexts.h"
#include "support/CaseName.h"

namespace tagclean {
namespace {

struct SizeCase {
    // Becomes part of the test's name, where GoogleTest takes only letters, digits and
    // underscores, so it must be unique in its table and hold no blanks.
    const char* name;
    std::uint64_t bytes;
    const char* text;
};

// The unit is chosen before the number is rounded: 1024 * 1024 - 1 bytes are still under a
// megabyte, so 1048575 / 1024 = 1023.999 is said as 1024.0 KB and not as 1.0 MB. The last row adds
// 104858 bytes, just over a tenth of 1048576, to 20 MB and so gives 20.1.
const SizeCase kSizeCases[] = {
    {"OneByte", 1, "1 byte"},
    {"Bytes", 1023, "1023 bytes"},
    {"Kilobytes", 1536, "1.5 KB"},
    {"JustUnderAMegabyte", 1024 * 1024 - 1, "1024.0 KB"},
    {"Megabytes", 20u * 1024 * 1024 + 104858, "20.1 MB"},
};

class SizeTextTable : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SizeTextTable, Says) { EXPECT_EQ(SizeText(GetParam().bytes), GetParam().text); }

// `::testing` is GoogleTest, while the bare `testing` is found first as tagclean::testing, where
// CaseName lives. Without its leading colons, ValuesIn would be looked for in the wrong namespace.
INSTANTIATE_TEST_SUITE_P(Sizes, SizeTextTable, ::testing::ValuesIn(kSizeCases),
                         testing::CaseName());

// `path` with "/" as the platform writes it.
std::string Platform(std::string path) {
    std::replace(path.begin(), path.end(), '/', kFolderSeparator);
    return path;
}

// A clash of `name` between `files` different files, the first at
// "C:/site/d0/" + `name`, the next in d1, d2...
NameClash ClashOf(const std::string& name, std::size_t files, const std::string& below = "") {
    NameClash clash;
    for (std::size_t i = 0; i < files; ++i) {
        // With `below` "x/" and the name "a.gif", the second file is C:/site/x/d1/a.gif, so
        // `below` has to bring its own closing slash.
        const std::string path = "C:/site/" + below + "d" + std::to_string(i) + "/" + name;
        // Each file is a list of its own with a single path in it, so two entries stand for two
        // files and not for two paths of one file.
        clash.Files.push_back({NamedPath{name, path, {}, 1}});
    }
    return clash;
}

// Starts with its own line break, so the text before it must not end in one. It has to stay above
// kSummaryCases, which reads it while the program starts: such objects are initialised from top to
// bottom within a source file.
const std::string kWholeList =
    "\rtagclean-cli -r --clash-report FILE FOLDER lists every path and place.";

// An empty set of clashes leaves out the whole clash part, kWholeList included. One page takes the
// singular, and 2048 / 1024 gives 2.0 KB.
TEST(FolderQuestionText, NamesTheFolderItsPagesAndTheirSize) {
    EXPECT_EQ(
        FolderQuestionText("c:\\site", "C:/site", 1, 2048, {}),
        "Parse the pages of folder:\rc:\\site\r\r1 page, 2.0 KB.\r\rDo you want to parse them?");
}

// Every clash of `clashes` put together, as a question is given its first few.
ShownClashes Shown(const std::vector<NameClash>& clashes) { return {clashes, clashes.size()}; }

struct QuestionCase {
    const char* name;
    std::vector<NameClash> clashes;
    std::string lines;  // between the count of clashes and where the whole list is
};

// One file under C:/site and one outside it, whose path cannot be shortened to start from the
// folder.
NameClash ClashOutside() {
    NameClash clash = ClashOf("logo.gif", 1);
    clash.Files.push_back({NamedPath{"logo.gif", "C:/pics/logo.gif", {}, 1}});
    return clash;
}

std::vector<NameClash> SevenClashes() {
    std::vector<NameClash> clashes;
    // Makes a.gif to g.gif, two names more than the question lists.
    for (char letter = 'a'; letter <= 'g'; ++letter) {
        clashes.push_back(ClashOf(std::string(1, letter) + ".gif", 2));
    }
    return clashes;
}

// Paths lose the leading "C:/site/" and go through Platform, as the question writes them with the
// platform's separator. A name or path that is too long comes out at 40 characters, dots included:
// 50 n and ".gif" make 54, shown as 18 + 3 + 15 + 4, and the same name after "d0/" makes 57, shown
// as 3 + 17 + 3 + 13 + 4. What is left out is counted: 600 - 3 = 597 files, 7 - 5 = 2 names.
const QuestionCase kQuestionCases[] = {
    {"PathsFromTheFolder",
     {ClashOf("logo.gif", 2)},
     "1 name clashes:\rlogo.gif: " + Platform("d0/logo.gif, d1/logo.gif")},
    {"APathOutsideTheFolderIsWhole",
     {ClashOutside()},
     "1 name clashes:\rlogo.gif: " + Platform("d0/logo.gif, C:/pics/logo.gif")},
    {"TheFirstThreeFilesThenHowManyMore",
     {ClashOf("logo.gif", 600)},
     "1 name clashes:\rlogo.gif: " + Platform("d0/logo.gif, d1/logo.gif, d2/logo.gif") +
         " (and 597 more)"},
    {"ALongNameIsCut",
     {ClashOf(std::string(50, 'n') + ".gif", 2)},
     "1 name clashes:\r" + std::string(18, 'n') + "..." + std::string(15, 'n') +
         ".gif: " + Platform("d0/") + std::string(17, 'n') + "..." + std::string(13, 'n') +
         ".gif, " + Platform("d1/") + std::string(17, 'n') + "..." + std::string(13, 'n') + ".gif"},
    {"ALongPathKeepsItsStartAndItsEnd",
     {ClashOf("logo.gif", 2, std::string(50, 'f') + "/")},
     "1 name clashes:\rlogo.gif: " + std::string(14, 'f') + "..." + std::string(11, 'f') +
         Platform("/d0/logo.gif, ") + std::string(14, 'f') + "..." + std::string(11, 'f') +
         Platform("/d1/logo.gif")},
    {"TheFirstFiveClashesThenHowManyMore", SevenClashes(),
     "7 names clash:\ra.gif: " + Platform("d0/a.gif, d1/a.gif") + "\rb.gif: " +
         Platform("d0/b.gif, d1/b.gif") + "\rc.gif: " + Platform("d0/c.gif, d1/c.gif") +
         "\rd.gif: " + Platform("d0/d.gif, d1/d.gif") +
         "\re.gif: " + Platform("d0/e.gif, d1/e.gif") + "\r(and 2 more)"},
};

class FolderQuestionTable : public ::testing::TestWithParam<QuestionCase> {};

TEST_P(FolderQuestionTable, ShowsTheFirstClashesAndWhereTheRestAre) {
    // Page count and size stay the same, so the rows differ in their clashes alone. Shown hands
    // over all the clashes of a row, so cutting the list to five is left to FolderQuestionText.
    EXPECT_EQ(FolderQuestionText("c:\\site", "C:/site", 12, 100, Shown(GetParam().clashes)),
              "Parse the pages of folder:\rc:\\site\r\r12 pages, 100 bytes.\r\r" +
                  GetParam().lines + kWholeList + "\r\rDo you want to parse them?");
}

INSTANTIATE_TEST_SUITE_P(Clashes, FolderQuestionTable, ::testing::ValuesIn(kQuestionCases),
                         testing::CaseName());

// A box fits a screen of 1024 x 768 when no line is longer than this, in
// characters: it wraps at blanks to a few screen lines, and no unbroken run
// is wider than a path or a reason shown. Nor has it more lines than this.
constexpr std::size_t kBoxLineBound = 210;
constexpr std::size_t kBoxLinesBound = 16;

// The checks are EXPECT and not ASSERT, so one run reports each line that is too long and the
// count of lines as well.
void ExpectFitsABox(const std::string& text) {
    std::size_t lines = 0;
    std::size_t start = 0;
    // Goes one step past the last character, so that the last line, which no '\r' ends, is
    // measured too. In "ab\rc" the lines end at 2 and 4, with lengths 2 and 1. An empty text
    // counts as one line of length 0.
    for (std::size_t end = 0; end <= text.size(); ++end) {
        if (end < text.size() && text[end] != '\r') continue;
        ++lines;
        // The message is cut to 300 characters, as a line that was not shortened can run to
        // thousands. `start` is at most text.size() here, which substr accepts.
        EXPECT_LE(end - start, kBoxLineBound) << text.substr(start, 300);
        start = end + 1;
    }
    EXPECT_LE(lines, kBoxLinesBound);
}

struct HugeSite {
    const char* name;
    std::vector<std::string> folders;  // the folders named
    std::vector<NameClash> clashes;
};

std::vector<NameClash> Clashes(std::size_t count, std::size_t files, const std::string& name,
                               const std::string& below = "") {
    std::vector<NameClash> clashes;
    for (std::size_t i = 0; i < count; ++i) {
        // The number in front keeps the names apart: 0.gif, 1.gif and so on.
        clashes.push_back(ClashOf(std::to_string(i) + name, files, below));
    }
    return clashes;
}

// Six names are one more than the question lists and five are just as many, so the line for the
// rest is tried both present and absent. The last row stretches the names, the folders in the
// paths and the folder named to thousands of characters, so that a single one left uncut breaks
// kBoxLineBound.
const HugeSite kHugeSites[] = {
    {"SixNamesOfSixHundredFiles", {"C:\\site"}, Clashes(6, 600, ".gif")},
    {"FiveNamesOfThreeThousandFiles",
     {"C:\\site"},
     Clashes(5, 3000, ".gif", "pictures/of/the/site/")},
    {"LongNamesInLongFolders",
     {"C:\\" + std::string(5000, 's'), "C:\\other"},
     Clashes(40, 3, std::string(10000, 'n'), std::string(5000, 'f') + "/")},
};

class HugeSiteTable : public ::testing::TestWithParam<HugeSite> {};

TEST_P(HugeSiteTable, QuestionFitsABox) {
    const HugeSite& site = GetParam();
    // The largest values of both types give the counts their greatest width: 20 digits for a
    // 64-bit number of pages.
    ExpectFitsABox(FolderQuestionText(
        FolderName(site.folders), "C:/site", std::numeric_limits<std::size_t>::max(),
        std::numeric_limits<std::uint64_t>::max(), Shown(site.clashes)));
}

TEST_P(HugeSiteTable, SummaryFitsABox) {
    const HugeSite& site = GetParam();
    // The numbers are, in order, the pages in all, those done, cleaned and failed; after the
    // listed failures come whether the run was stopped and how many names clash. They agree with
    // each other: 1 + 999998 = 999999, one page short of the million.
    FolderSummary summary{FolderName(site.folders), "C:/site", 1000000, 999999, 1, 999998, {}, true,
                          site.clashes.size()};
    for (const NameClash& clash : site.clashes) {
        // Takes the last file of the clash, so each clash needs at least one file.
        const std::string& path = clash.Files.back().front().Path;
        if (summary.Failures.size() < kFailuresShown) {
            // The reason holds the path twice, so long paths inside a reason must be cut as well
            // as the one in front. The failed count stays far above the number listed here, which
            // brings in the line for the rest too.
            summary.Failures.push_back({path, "Error 5: " + path + " " + path});
        }
    }
    ExpectFitsABox(FolderSummaryText(summary));
}

INSTANTIATE_TEST_SUITE_P(Sites, HugeSiteTable, ::testing::ValuesIn(kHugeSites),
                         testing::CaseName());

struct SummaryCase {
    const char* name;
    FolderSummary summary;
    std::string text;
};

// In the heading, stopped wins over failed and failed over completed. The failed count covers more
// than the failures listed: 7 failed with 5 listed ends in "(and 2 more)". A path under the folder
// is shown from there on, though one is written with backslashes and the other with a slash. In
// the last row the path in the reason is cut together with its comma: 8 + 60 + 4 + 1 = 73
// characters become 8 + 10 + 3 + 14 + 4 + 1 = 40.
const SummaryCase kSummaryCases[] = {
    {"EveryPageCleaned",
     {"c:\\site", "C:/site", 3, 3, 3, 0, {}, false, 0},
     "Completed parsing of folder:\rc:\\site\r\r3 pages cleaned."},
    {"OnePageCleaned",
     {"c:\\site", "C:/site", 1, 1, 1, 0, {}, false, 0},
     "Completed parsing of folder:\rc:\\site\r\r1 page cleaned."},
    {"SomeFailed",
     {"c:\\site",
      "C:/site",
      3,
      3,
      1,
      2,
      {{"C:\\site\\a.htm", "Error 5: Access denied"},
       {"C:\\site\\b.htm", "The file is UTF-16 text."}},
      false,
      0},
     "Failed parsing of folder:\rc:\\site\r\r1 page cleaned, 2 failed:\r"
     "a.htm: Error 5: Access denied\rb.htm: The file is UTF-16 text."},
    {"MoreFailedThanShown",
     {"c:\\site",
      "C:/site",
      9,
      9,
      2,
      7,
      {{"1", "e"}, {"2", "e"}, {"3", "e"}, {"4", "e"}, {"5", "e"}},
      false,
      0},
     "Failed parsing of folder:\rc:\\site\r\r2 pages cleaned, 7 failed:\r1: e\r2: e\r3: e\r4: "
     "e\r5: "
     "e\r(and 2 more)"},
    {"Stopped",
     {"c:\\site", "C:/site", 3000, 120, 120, 0, {}, true, 0},
     "Stopped parsing of folder:\rc:\\site\r\rStopped after 120 of 3000 pages: 120 cleaned."},
    {"StoppedWithAFailure",
     {"c:\\site",
      "C:/site",
      30,
      12,
      11,
      1,
      {{"C:\\site\\a.htm", "Error 5: Access denied"}},
      true,
      0},
     "Stopped parsing of folder:\rc:\\site\r\rStopped after 12 of 30 pages: 11 cleaned, 1 "
     "failed:\ra.htm: Error 5: Access denied"},
    {"NamesClash",
     {"c:\\site", "C:/site", 2, 2, 2, 0, {}, false, 3},
     "Completed parsing of folder:\rc:\\site\r\r2 pages cleaned.\r\r3 names clash." + kWholeList},
    {"OneNameClashes",
     {"c:\\site", "C:/site", 2, 2, 2, 0, {}, false, 1},
     "Completed parsing of folder:\rc:\\site\r\r2 pages cleaned.\r\r1 name clashes." + kWholeList},
    {"ALongPathAndAPathInTheReasonAreCut",
     {"c:\\site",
      "C:/site",
      1,
      1,
      0,
      1,
      {{"C:\\site\\" + std::string(60, 'p') + ".htm", "Its temporary file is that of C:\\site\\" +
                                                          std::string(60, 'p') +
                                                          ".htm, cleaned beside it."}},
      false,
      0},
     "Failed parsing of folder:\rc:\\site\r\r0 pages cleaned, 1 failed:\r" + std::string(18, 'p') +
         "..." + std::string(15, 'p') + ".htm: Its temporary file is that of C:\\site\\" +
         std::string(10, 'p') + "..." + std::string(14, 'p') + ".htm, cleaned beside it."},
};

class FolderSummaryTable : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(FolderSummaryTable, Says) {
    EXPECT_EQ(FolderSummaryText(GetParam().summary), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Summaries, FolderSummaryTable, ::testing::ValuesIn(kSummaryCases),
                         testing::CaseName());

// The count leaves out the folder that is named, so three paths give "and 2 more".
TEST(FolderName, IsTheFirstPathInLowerCaseAndCountsTheOthers) {
    EXPECT_EQ(FolderName({"C:\\Site"}), "c:\\site");
    EXPECT_EQ(FolderName({"C:\\Site", "C:\\Other", "C:\\Page.HTM"}), "c:\\site and 2 more");
    EXPECT_EQ(NoPagesText("c:\\site"), "There are no pages to parse in folder:\rc:\\site");
}

}  // namespace
}  // namespace tagclean
