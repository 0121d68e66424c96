#include <gtest/gtest.h>

#include "shell/FolderTexts.h"
#include "support/CaseName.h"

namespace tagclean {
namespace {

struct SizeCase {
    const char* name;
    std::uint64_t bytes;
    const char* text;
};

const SizeCase kSizeCases[] = {
    {"OneByte", 1, "1 byte"},
    {"Bytes", 1023, "1023 bytes"},
    {"Kilobytes", 1536, "1.5 KB"},
    {"JustUnderAMegabyte", 1024 * 1024 - 1, "1024.0 KB"},
    {"Megabytes", 20u * 1024 * 1024 + 104858, "20.1 MB"},
};

class SizeTextTable : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SizeTextTable, Says) { EXPECT_EQ(SizeText(GetParam().bytes), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(Sizes, SizeTextTable, ::testing::ValuesIn(kSizeCases),
                         testing::CaseName());

// A clash of `name` between one path in each of `folders`.
NameClash ClashOf(const std::string& name, const std::vector<std::string>& folders) {
    NameClash clash;
    for (const std::string& folder : folders) {
        clash.files.push_back({NamedPath{name, folder + "/" + name, {}, 1}});
    }
    return clash;
}

TEST(FolderQuestionText, NamesTheFolderItsPagesAndTheirSize) {
    EXPECT_EQ(
        FolderQuestionText("c:\\site", 1, 2048, {}),
        "Parse the pages of folder:\rc:\\site\r\r1 page, 2.0 KB.\r\rDo you want to parse them?");
}

TEST(FolderQuestionText, ShowsTheFirstFiveClashesWithTheirPaths) {
    std::vector<NameClash> clashes;
    for (char letter = 'a'; letter <= 'g'; ++letter) {
        clashes.push_back(ClashOf(std::string(1, letter) + ".gif", {"x", "y"}));
    }
    const std::string text = FolderQuestionText("c:\\site", 12, 100, clashes);
    const std::string separator(1, kFolderSeparator);
    EXPECT_NE(text.find("\r\r7 names clash:\ra.gif: x" + separator + "a.gif, y" + separator +
                        "a.gif\rb.gif: "),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\re.gif: "), std::string::npos);
    EXPECT_EQ(text.find("\rf.gif: "), std::string::npos) << "only five are shown";
    EXPECT_TRUE(text.ends_with(".gif\r(and 2 more)\r\rDo you want to parse them?")) << text;
}

struct SummaryCase {
    const char* name;
    FolderSummary summary;
    const char* text;
};

const SummaryCase kSummaryCases[] = {
    {"EveryPageCleaned",
     {"c:\\site", 3, 3, 3, 0, {}, false, 0},
     "Completed parsing of folder:\rc:\\site\r\r3 pages cleaned."},
    {"OnePageCleaned",
     {"c:\\site", 1, 1, 1, 0, {}, false, 0},
     "Completed parsing of folder:\rc:\\site\r\r1 page cleaned."},
    {"SomeFailed",
     {"c:\\site",
      3,
      3,
      1,
      2,
      {{"C:\\site\\a.htm", "Error 5: Access denied"},
       {"C:\\site\\b.htm", "The file is UTF-16 text."}},
      false,
      0},
     "Failed parsing of folder:\rc:\\site\r\r1 page cleaned, 2 failed:\r"
     "C:\\site\\a.htm: Error 5: Access denied\rC:\\site\\b.htm: The file is UTF-16 text."},
    {"MoreFailedThanShown",
     {"c:\\site",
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
     {"c:\\site", 3000, 120, 120, 0, {}, true, 0},
     "Stopped parsing of folder:\rc:\\site\r\rStopped after 120 of 3000 pages: 120 cleaned."},
    {"StoppedWithAFailure",
     {"c:\\site", 30, 12, 11, 1, {{"C:\\site\\a.htm", "Error 5: Access denied"}}, true, 0},
     "Stopped parsing of folder:\rc:\\site\r\rStopped after 12 of 30 pages: 11 cleaned, 1 "
     "failed:\rC:\\site\\a.htm: Error 5: Access denied"},
    {"NamesClash",
     {"c:\\site", 2, 2, 2, 0, {}, false, 3},
     "Completed parsing of folder:\rc:\\site\r\r2 pages cleaned.\r\r3 names clash."},
    {"OneNameClashes",
     {"c:\\site", 2, 2, 2, 0, {}, false, 1},
     "Completed parsing of folder:\rc:\\site\r\r2 pages cleaned.\r\r1 name clashes."},
};

class FolderSummaryTable : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(FolderSummaryTable, Says) {
    EXPECT_EQ(FolderSummaryText(GetParam().summary), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Summaries, FolderSummaryTable, ::testing::ValuesIn(kSummaryCases),
                         testing::CaseName());

TEST(FolderName, IsTheFirstPathInLowerCaseAndCountsTheOthers) {
    EXPECT_EQ(FolderName({"C:\\Site"}), "c:\\site");
    EXPECT_EQ(FolderName({"C:\\Site", "C:\\Other", "C:\\Page.HTM"}), "c:\\site and 2 more");
    EXPECT_EQ(NoPagesText("c:\\site"), "There are no pages to parse in folder:\rc:\\site");
}

}  // namespace
}  // namespace tagclean
