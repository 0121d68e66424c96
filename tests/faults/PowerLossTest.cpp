// The power is cut after every call that changes the disk, in turn, on a
// simulated disk that keeps what is durable apart from what was only written
// or renamed, with the flush promises of POSIX or of Windows. Each cut is
// taken three ways: what was not flushed is lost, kept whole, or kept in
// part. Whatever is left, every page is there and whole, its old bytes or its
// cleaned ones; every backup holds the original bytes, and a cleaned page
// has one; and a run after the power comes back finishes the work.
//
// The runs are deterministic and a cut is invisible to what happens before
// it, so one run tells the disk after each call, and each state is cut.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "cli/CleanBatch.h"
#include "cli/TempStream.h"
#include "engine/CleaningRun.h"
#include "faults/TestPages.h"
#include "support/CaseName.h"
#include "support/PowerLossFileSystem.h"
#include "support/Recorders.h"

namespace tagclean {
namespace {

using testing::FlushPromises;
using testing::PowerLossFileSystem;
using testing::SimulatedDisk;
using testing::Unflushed;

struct PowerCase {
    std::string name;
    FlushPromises promises;
    bool batch;      // pages in several folders, one group; else one run over one page
    bool laterRun;   // every page has its backup from an earlier run
    bool hardLinks;  // without them every backup is a copy
};

void PrintTo(const PowerCase& c, std::ostream* out) { *out << c.name; }

const PowerCase kCases[] = {
    {"OneRunFirstPosix", FlushPromises::Posix, false, false, true},
    {"OneRunLaterPosix", FlushPromises::Posix, false, true, true},
    {"OneRunCopiedPosix", FlushPromises::Posix, false, false, false},
    {"OneRunFirstWindows", FlushPromises::Windows, false, false, true},
    {"OneRunLaterWindows", FlushPromises::Windows, false, true, true},
    {"OneRunCopiedWindows", FlushPromises::Windows, false, false, false},
    {"BatchFirstPosix", FlushPromises::Posix, true, false, true},
    {"BatchLaterPosix", FlushPromises::Posix, true, true, true},
    {"BatchCopiedPosix", FlushPromises::Posix, true, false, false},
    {"BatchFirstWindows", FlushPromises::Windows, true, false, true},
    {"BatchLaterWindows", FlushPromises::Windows, true, true, true},
    {"BatchCopiedWindows", FlushPromises::Windows, true, false, false},
};

const std::vector<std::string> kFolders = {"/site", "/site/docs", "/site/gallery"};
const std::vector<std::string> kBatchPages = {"/site/index.htm", "/site/news.html",
                                              "/site/docs/guide.htm", "/site/docs/intro.htm",
                                              "/site/gallery/north.htm"};

struct Page {
    std::string path;
    std::string old;
    std::string cleaned;
    std::string backup;  // what its backup must hold
};

// Each page unlike every other, so that one put in another's place shows.
std::vector<Page> MakePages(const PowerCase& c) {
    std::vector<Page> pages;
    const std::vector<std::string> paths =
        c.batch ? kBatchPages : std::vector<std::string>{kBatchPages.front()};
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const std::string old = "<P>" + paths[i] + "</P>\n" + testing::MakePage(1500 + 900 * i);
        pages.push_back(
            {paths[i], old, testing::CleanedByEngine(old),
             c.laterRun ? "the page " + paths[i] + " before its first cleaning\n" : old});
    }
    return pages;
}

SimulatedDisk Planted(const PowerCase& c, const std::vector<Page>& pages) {
    SimulatedDisk disk(c.promises);
    disk.AddFolder("/");
    for (const std::string& folder : kFolders) disk.AddFolder(folder);
    for (const Page& page : pages) {
        disk.AddFile(page.path, page.old);
        if (c.laterRun) disk.AddFile(page.path + ".bak", page.backup);
    }
    return disk;
}

// The run under test: one cleaning run, or a batch over every page.
void RunUnderTest(const PowerCase& c, const std::vector<Page>& pages, FileSystem& files) {
    if (!c.batch) {
        EngineState state;
        testing::RecordingHost host;
        testing::RecordingMessages messages;
        CleanFile(pages.front().path, {state, host, files, messages});
        return;
    }
    std::vector<std::string> arguments{"-j", "1"};
    for (const Page& page : pages) arguments.push_back(page.path);
    const testing::TempStream out;
    const testing::TempStream err;
    CleanBatch(ParseCliOptions(arguments), files, {out.get(), err.get(), nullptr});
}

// Expects every page whole and every backup right; answers how many pages
// are cleaned.
std::size_t ExpectWhole(const SimulatedDisk& disk, const std::vector<Page>& pages) {
    std::size_t cleaned = 0;
    for (const Page& page : pages) {
        SCOPED_TRACE(page.path);
        const std::optional<std::string> now = disk.Read(page.path);
        if (!now) {
            ADD_FAILURE() << "the page is missing";
            continue;
        }
        const std::string state = testing::WhichState(*now, page.old, page.cleaned);
        EXPECT_TRUE(state == "old" || state == "cleaned") << state;
        if (state == "cleaned") ++cleaned;
        const std::optional<std::string> backup = disk.Read(page.path + ".bak");
        if (backup || state == "cleaned") {
            EXPECT_TRUE(backup == page.backup) << "the backup is not the original";
        }
    }
    return cleaned;
}

const std::map<Unflushed, const char*> kKept = {
    {Unflushed::Dropped, "unflushed dropped"},
    {Unflushed::Kept, "unflushed kept"},
    {Unflushed::KeptInPart, "unflushed kept in part"},
};

class PowerLoss : public ::testing::TestWithParam<PowerCase> {};

TEST_P(PowerLoss, EveryCutLeavesWholePagesAndTheOriginalBackups) {
    const PowerCase& c = GetParam();
    const std::vector<Page> pages = MakePages(c);
    const SimulatedDisk planted = Planted(c, pages);

    std::vector<SimulatedDisk> states{planted};
    PowerLossFileSystem files(planted, c.hardLinks,
                              [&](const SimulatedDisk& disk) { states.push_back(disk); });
    RunUnderTest(c, pages, files);
    ASSERT_EQ(ExpectWhole(files.Disk().AfterPowerCut(Unflushed::Dropped), pages), pages.size())
        << "the finished run is not on the disk";

    std::map<std::size_t, int> cleanedAfterCut;
    for (std::size_t cut = 0; cut < states.size(); ++cut) {
        for (const auto& [kept, what] : kKept) {
            SCOPED_TRACE("power cut after change " + std::to_string(cut) + " of " +
                         std::to_string(states.size() - 1) + ", " + what);
            const SimulatedDisk after = states[cut].AfterPowerCut(kept);
            ++cleanedAfterCut[ExpectWhole(after, pages)];

            PowerLossFileSystem again(after, c.hardLinks);
            RunUnderTest(c, pages, again);
            for (const Page& page : pages) {
                EXPECT_TRUE(again.ReadNow(page.path) == page.cleaned)
                    << "not finished: " << page.path;
                EXPECT_TRUE(again.ReadNow(page.path + ".bak") == page.backup) << page.path;
            }
            if (::testing::Test::HasFailure()) return;  // one cut's failures say enough
        }
    }
    std::cout << c.name << ": " << states.size()
              << " cuts, three ways each; pages cleaned after a cut:";
    for (const auto& [cleaned, cuts] : cleanedAfterCut)
        std::cout << " " << cleaned << " in " << cuts << ";";
    std::cout << "\n";
}

INSTANTIATE_TEST_SUITE_P(Cuts, PowerLoss, ::testing::ValuesIn(kCases), testing::CaseName{});

}  // namespace
}  // namespace tagclean
