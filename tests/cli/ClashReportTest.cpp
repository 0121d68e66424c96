/*
 * Builds name clashes from a made-up batch of two pages and checks how they are told, on the
 * screen and in a report file. The tests get their clashes from one helper that fills a ClashIndex
 * and turns it into NameClashes, so the expected text follows from its numbering. The report tests
 * first create a ClashReportFile, then commit the clashes to it, then destroy it, and look at the
 * folder between these steps. The last test repeats that path on a simulated disk and examines
 * what a power cut would leave after each recorded change.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/ClashReport.h"
#include "support/CaseName.h"
#include "support/EveryFolderThere.h"
#include "support/FaultyFileSystem.h"
#include "support/PowerLossFileSystem.h"
#include "support/TempFolder.h"

namespace tagclean {
namespace {

using testing::Exists;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

const std::vector<WalkedFile> kBatch = {{"site/a.htm"}, {"site/b.htm"}};

// A batch in which `names` names each clash between two folders, the first
// folder's picture named three times.
NameClashes FindClashesOf(std::size_t names, ClashIndex& index) {
    for (std::size_t n = 0; n < names; ++n) {
        // Counting from 100 keeps the numbers at three digits for up to 900 names, so order by
        // name is also order by number: pic100, pic101 and so on.
        const std::string name = "pic" + std::to_string(100 + n) + ".gif";
        for (std::uint64_t line : {4u, 9u, 12u}) {
            index.Add(index.FolderOfPage(kBatch[0].Path), "one/" + name, name, {0, line + n});
        }
        index.Add(index.FolderOfPage(kBatch[1].Path), "two/" + name, name, {1, 2});
    }
    // The index is given up here as an rvalue, so a caller passes a fresh ClashIndex for each
    // call.
    return std::move(index).FindClashes(
        testing::EveryFolderThere([](const std::string&) { return std::nullopt; }));
}

// Writes an expected path with the platform's folder separator. The tests use it for the clashing
// files' paths, while page paths such as site/a.htm are expected just as the batch spells them.
std::string Sep(const char* path) {
    std::string shown = path;
    for (char& c : shown) c = c == '/' ? kFolderSeparator : c;
    return shown;
}

// With an empty report name the closing line suggests --clash-report. The first picture has three
// places, hence its first one and "2 more".
TEST(ClashesOnScreen, ShowsEachPathWithItsFirstPlaceAndCountsTheRest) {
    ClashIndex index;
    const std::string screen = ClashesOnScreen(FindClashesOf(1, index), kBatch, "");
    EXPECT_EQ(screen, "tagclean-cli: 2 different files would be named \"pic100.gif\":\n  " +
                          Sep("site/one/pic100.gif") +
                          "\n"
                          "    site/a.htm:4 and 2 more places\n  " +
                          Sep("site/two/pic100.gif") +
                          "\n"
                          "    site/b.htm:2\n"
                          "tagclean-cli: 1 name clashes; --clash-report FILE lists every path and "
                          "place\n");
}

// Of the 23 names pic100 to pic122, the twentieth is pic119, so pic120 is the first that must be
// left out.
TEST(ClashesOnScreen, ShowsTheFirstTwentyByNameThenCountsThemAll) {
    ClashIndex index;
    const std::string screen = ClashesOnScreen(FindClashesOf(23, index), kBatch, "clashes.tsv");
    EXPECT_NE(screen.find("\"pic119.gif\""), std::string::npos);
    EXPECT_EQ(screen.find("\"pic120.gif\""), std::string::npos);
    // Both searches give the same position just when the first clash told is pic100's.
    EXPECT_EQ(screen.find("would be named \"pic100.gif\""), screen.find("would be named"));
    const std::string last =
        "tagclean-cli: 23 names clash, the first 20 shown; every path is "
        "listed in clashes.tsv\n";
    // The sizes are unsigned: on a shorter text the subtraction below would wrap round and substr
    // would throw, so the test stops here instead.
    ASSERT_GE(screen.size(), last.size());
    EXPECT_EQ(screen.substr(screen.size() - last.size()), last);
}

TEST(ClashesOnScreen, SaysNothingWithoutAClash) {
    ClashIndex index;
    EXPECT_EQ(ClashesOnScreen(FindClashesOf(0, index), kBatch, ""), "");
}

// The older report must survive Create and be replaced by Commit, and its different text tells the
// two states apart.
TEST(ClashReportFile, IsWrittenWholeInItsPlace) {
    TempFolder folder;
    const std::string path = folder.File("clashes.tsv");
    WriteBytes(path, "an older report\n");
    std::string reason;
    auto report = ClashReportFile::Create(SystemFileSystem(), path, reason);
    ASSERT_TRUE(report) << reason;
    // Until the report is done, the old one stays as it was.
    EXPECT_EQ(ReadBytes(path), "an older report\n");
    ClashIndex index;
    SystemError error;
    ASSERT_TRUE(report->Commit(FindClashesOf(2, index), kBatch, error)) << error.Description;
    EXPECT_EQ(ReadBytes(path),
              "pic100.gif\t" + Sep("site/one/pic100.gif") + "\tsite/a.htm\t4\t3\n" +
                  "pic100.gif\t" + Sep("site/two/pic100.gif") + "\tsite/b.htm\t2\t1\n" +
                  "pic101.gif\t" + Sep("site/one/pic101.gif") + "\tsite/a.htm\t5\t3\n" +
                  "pic101.gif\t" + Sep("site/two/pic101.gif") + "\tsite/b.htm\t2\t1\n");
    // The report object is destroyed before the folder is counted, so that a helper file left over
    // after its lifetime would make the count more than 1.
    report.reset();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(ClashReportFile, LeavesNothingWhenNeverCommitted) {
    TempFolder folder;
    const std::string path = folder.File("clashes.tsv");
    std::string reason;
    // The returned report is destroyed at once, without a Commit, and must then leave neither a
    // report nor a temporary file.
    ClashReportFile::Create(SystemFileSystem(), path, reason).reset();
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

// The real file system, but the last step, the report's move into its place, fails.
class FailingReplace final : public testing::FaultyFileSystem {
  public:
    // Returns without calling the base class, so nothing is moved and the new content stays
    // wherever it was written.
    bool ReplaceAtomically(const std::string&, const std::string&, WhenDurable,
                           SystemError& error) override {
        error = {kInjectedCode, "injected"};
        return false;
    }
};

TEST(ClashReportFile, AFailedWriteLeavesTheOldReport) {
    TempFolder folder;
    const std::string path = folder.File("clashes.tsv");
    WriteBytes(path, "an older report\n");
    FailingReplace files;
    std::string reason;
    auto report = ClashReportFile::Create(files, path, reason);
    ASSERT_TRUE(report) << reason;
    ClashIndex index;
    SystemError error;
    EXPECT_FALSE(report->Commit(FindClashesOf(1, index), kBatch, error));
    // Cleaning up after the failed commit may wait until the destructor, so the temporary name is
    // looked for after this.
    report.reset();
    EXPECT_EQ(ReadBytes(path), "an older report\n");
    EXPECT_FALSE(Exists(path + ".tmp"));
}

struct ReportCut {
    std::string name;
    testing::FlushPromises promises;
    // Empty when no report lies there, which is also what reading a missing file gives, so one
    // comparison serves both kinds of case.
    std::optional<std::string> older;  // the report that lies there before
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReportCut. A failure then shows the case's name instead of the struct's raw bytes.
void PrintTo(const ReportCut& c, std::ostream* out) { *out << c.name; }

const ReportCut kReportCuts[] = {
    {"OverAnOlderPosix", testing::FlushPromises::Posix, "an older report\n"},
    {"NewPosix", testing::FlushPromises::Posix, std::nullopt},
    {"OverAnOlderWindows", testing::FlushPromises::Windows, "an older report\n"},
    {"NewWindows", testing::FlushPromises::Windows, std::nullopt},
};

class ReportPowerLoss : public ::testing::TestWithParam<ReportCut> {};

// The power is cut after every change the report makes to the disk, each
// way the promises leave open: the report's path holds the older report (or
// nothing) or the whole new one, never a part of it, and once the report
// is committed it is on the disk.
TEST_P(ReportPowerLoss, EveryCutLeavesTheOlderReportOrTheWholeNewOne) {
    const ReportCut& c = GetParam();
    const std::string path = "/site/clashes.tsv";
    testing::SimulatedDisk planted(c.promises);
    planted.AddFolder("/");
    planted.AddFolder("/site");
    if (c.older) planted.AddFile(path, *c.older);

    // The untouched disk goes in first, so a cut before the first change is tried too, and state 0
    // in a failure message means that no change was made yet.
    std::vector<testing::SimulatedDisk> states{planted};
    // The callback stores a copy of the whole disk, as later changes would otherwise alter the
    // states already recorded.
    testing::PowerLossFileSystem files(
        planted, true, [&](const testing::SimulatedDisk& disk) { states.push_back(disk); });
    ClashIndex index;
    // Forty names with two paths each give a table of 80 rows, enough content for a partly written
    // report to differ from a whole one.
    const NameClashes clashes = FindClashesOf(40, index);
    std::string whole;
    for (const NameClash& clash : clashes) whole += ClashTableLines(clash, kBatch);
    std::string reason;
    auto report = ClashReportFile::Create(files, path, reason);
    ASSERT_TRUE(report) << reason;
    SystemError error;
    ASSERT_TRUE(report->Commit(clashes, kBatch, error)) << error.Description;
    report.reset();
    // Once committed, the older report no longer counts as a right outcome: the new one must
    // outlast a cut.
    ASSERT_TRUE(files.Disk().AfterPowerCut({}).Read(path) == whole) << "not on the disk";

    for (std::size_t state = 0; state < states.size(); ++state) {
        for (const testing::PowerCut& cut : states[state].PowerCutsToTry()) {
            // A read that finds no file gives an empty optional. That equals c.older in the "New"
            // cases and fails in the others, where losing the older report is an error.
            const std::optional<std::string> left = states[state].AfterPowerCut(cut).Read(path);
            EXPECT_TRUE(left == c.older || left == whole)
                << "after change " << state << ": " << left.value_or("(nothing)");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cuts, ReportPowerLoss, ::testing::ValuesIn(kReportCuts),
                         testing::CaseName{});

}  // namespace
}  // namespace tagclean
