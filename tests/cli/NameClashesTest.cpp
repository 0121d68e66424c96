/*
 * Feeds stripped values through ClashRecorder, hands the gathered list to FindNameClashes and
 * compares the text that NameClashReport makes of each clash. The table passes an identity
 * function that knows no file, so its paths are told apart by their text alone. The last test
 * passes one that gives two spellings the same identity and counts how often it is asked. None of
 * the paths has to exist on disk.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cli/NameClashes.h"
#include "support/CaseName.h"

namespace tagclean {
namespace {

// One value as a page holds it: the path as written, relative to the page's folder, the name left
// without its folders, and the line it stands on.
struct Stripped {
    const char* page;
    const char* value;
    const char* bareName;
    std::uint64_t line;
};

struct ClashCase {
    const char* name;
    std::vector<Stripped> stripped;  // in the order of the batch
    const char* report;
};

// A recorder is made for one page, so each row gets its own, and appending row by row keeps the
// values in the order of the batch.
std::vector<StrippedValue> Record(const std::vector<Stripped>& stripped) {
    std::vector<StrippedValue> values;
    for (const Stripped& s : stripped) {
        ClashRecorder recorder(s.page);
        StrippedValueSink& sink = recorder;
        sink.OnStripped(s.value, s.bareName, s.line);
        // The recorder ends with this round, so its values can be moved out instead of copied.
        for (StrippedValue& value : recorder.TakeValues()) values.push_back(std::move(value));
    }
    return values;
}

// Answers that no file can be identified, which leaves the decision to the text of the paths.
std::optional<FileIdentity> NoFile(const std::string&) { return std::nullopt; }

class NameClashTable : public ::testing::TestWithParam<ClashCase> {};

TEST_P(NameClashTable, Reports) {
    const ClashCase& c = GetParam();
    const std::vector<StrippedValue> values = Record(c.stripped);
    std::string report;
    for (const NameClash& clash : FindNameClashes(values, NoFile)) {
        report += NameClashReport(clash);
    }
    // The reports are joined, so one comparison also settles how many there are and in what order.
    // An empty string expects no clash.
    EXPECT_EQ(report, c.report);
}

const ClashCase kClashCases[] = {
    {"WordProcessorExport",
     {{"export/page1.htm", "page1_files/image001.png", "image001.png", 12},
      {"export/page2.htm", "page2_files/image001.png", "image001.png", 7},
      {"export/page2.htm", "page2_files/image002.png", "image002.png", 9}},
     "tagclean-cli: 2 different files would be named \"image001.png\":\n"
     "  export/page1_files/image001.png\n"
     "    export/page1.htm:12\n"
     "  export/page2_files/image001.png\n"
     "    export/page2.htm:7\n"},
    {"NamesInTwoLetterCases",
     {{"site/a.htm", "img/Logo.GIF", "Logo.GIF", 3},
      {"site/b.htm", "pics/logo.gif", "logo.gif", 4}},
     "tagclean-cli: 2 different files would be named \"Logo.GIF\":\n"
     "  site/img/Logo.GIF\n"
     "    site/a.htm:3\n"
     "  site/pics/logo.gif\n"
     "    site/b.htm:4\n"},
    {"OneFileByTwoRelativePaths",
     {{"site/a.htm", "img/x.png", "x.png", 1},
      {"site/sub/b.htm", "../img/x.png", "x.png", 2},
      {"site/sub/c.htm", "./../img/./x.png", "x.png", 5}},
     ""},
    {"OneFileNamedOnManyLines",
     {{"site/a.htm", "img/x.png", "x.png", 1},
      {"site/a.htm", "img/x.png", "x.png", 8},
      {"site/b.htm", "other/x.png", "x.png", 2}},
     "tagclean-cli: 2 different files would be named \"x.png\":\n"
     "  site/img/x.png\n"
     "    site/a.htm:1\n"
     "    site/a.htm:8\n"
     "  site/other/x.png\n"
     "    site/b.htm:2\n"},
    {"ThreeFilesAndNamesSorted",
     {{"s/a.htm", "1/z.gif", "z.gif", 1},
      {"s/a.htm", "2/z.gif", "z.gif", 2},
      {"s/a.htm", "3/z.gif", "z.gif", 3},
      {"s/a.htm", "1/b.gif", "b.gif", 4},
      {"s/a.htm", "2/b.gif", "b.gif", 5}},
     "tagclean-cli: 2 different files would be named \"b.gif\":\n"
     "  s/1/b.gif\n"
     "    s/a.htm:4\n"
     "  s/2/b.gif\n"
     "    s/a.htm:5\n"
     "tagclean-cli: 3 different files would be named \"z.gif\":\n"
     "  s/1/z.gif\n"
     "    s/a.htm:1\n"
     "  s/2/z.gif\n"
     "    s/a.htm:2\n"
     "  s/3/z.gif\n"
     "    s/a.htm:3\n"},
    {"DifferentNames",
     {{"s/a.htm", "1/a.gif", "a.gif", 1}, {"s/a.htm", "1/b.gif", "b.gif", 1}},
     ""},
};
INSTANTIATE_TEST_SUITE_P(Batches, NameClashTable, ::testing::ValuesIn(kClashCases),
                         testing::CaseName());

// Paths that differ only where the file system does not tell them apart (a
// folder's letter case on Windows, a linked folder) are one file.
TEST(NameClashes, PathsThatTheFileSystemCallsOneFileAreNoClash) {
    // Two spellings of one picture and one other file. Images/x.png comes twice, so that the count
    // of questions below can show an answer being used again.
    const auto values = Record({{"site/a.htm", "Images/x.png", "x.png", 1},
                                {"site/d.htm", "Images/x.png", "x.png", 4},
                                {"site/b.htm", "images/x.png", "x.png", 2},
                                {"site/c.htm", "other/x.png", "x.png", 3}});
    std::map<std::string, int> asked;
    const auto identityIgnoringCase = [&](const std::string& path) {
        ++asked[path];
        // Both spellings get the number 7 and the other path gets 9, so equal identities are what
        // joins the first two.
        const bool images = path == "site/Images/x.png" || path == "site/images/x.png";
        return FileIdentity{1, images ? 7u : 9u};
    };
    const auto clashes = FindNameClashes(values, identityIgnoringCase);
    ASSERT_EQ(clashes.size(), 1u);
    ASSERT_EQ(clashes[0].files.size(), 2u);
    EXPECT_EQ(clashes[0].files[0].size(), 3u);
    EXPECT_EQ(clashes[0].files[1].front()->path, "site/other/x.png");
    // Each path once: a site names one picture from many pages.
    EXPECT_EQ(asked,
              (std::map<std::string, int>{
                  {"site/Images/x.png", 1}, {"site/images/x.png", 1}, {"site/other/x.png", 1}}));
}

}  // namespace
}  // namespace tagclean
