// The power is cut after every call that changes the disk, in turn, on a
// simulated disk that keeps what is durable apart from what was only written
// or renamed, with the flush promises of POSIX or of Windows. Each cut is
// taken the ways the promises leave open: every subset of the name changes
// not yet durable (every first part of the journal on Windows; a fixed
// sample of subsets when there are many), with the unflushed bytes of every
// file lost, kept, cut short, zeroed or torn at full length (each way for
// each subset while they are few, else one way each in turn). Whatever
// is left, every page is there and whole, its old bytes or its cleaned ones;
// every backup holds the original bytes, and a cleaned page has one; and a
// run after the power comes back finishes the work.
//
// The runs are deterministic and a cut is invisible to what happens before
// it, so one run tells the disk after each call, and each state is cut. Many
// cuts leave one and the same disk: each such disk is checked once.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>
#include <ostream>
#include <string>
#include <unordered_set>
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
using testing::PowerCut;
using testing::PowerLossFileSystem;
using testing::SimulatedDisk;
using testing::UnflushedBytes;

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
        testing::RecordingProgress progress;
        CleanFile(pages.front().path, {state, progress, files});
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

const std::map<UnflushedBytes, const char*> kBytesLeft = {
    {UnflushedBytes::Dropped, "unflushed bytes dropped"},
    {UnflushedBytes::Kept, "unflushed bytes kept"},
    {UnflushedBytes::CutShort, "unflushed bytes cut short"},
    {UnflushedBytes::Zeroed, "unflushed bytes zeroed"},
    {UnflushedBytes::Torn, "unflushed bytes torn"},
};

std::string NamesKept(const std::vector<bool>& kept) {
    std::string text = "name changes kept: ";
    for (const bool one : kept) text += one ? '1' : '0';
    return kept.empty() ? text + "none pending" : text;
}

class PowerLoss : public ::testing::TestWithParam<PowerCase> {};

TEST_P(PowerLoss, EveryCutLeavesWholePagesAndTheOriginalBackups) {
    const PowerCase& c = GetParam();
    const std::vector<Page> pages = MakePages(c);
    const SimulatedDisk planted = Planted(c, pages);

    std::vector<SimulatedDisk> states{planted};
    PowerLossFileSystem files(planted, c.hardLinks,
                              [&](const SimulatedDisk& disk) { states.push_back(disk); });
    RunUnderTest(c, pages, files);
    ASSERT_EQ(ExpectWhole(files.Disk().AfterPowerCut({}), pages), pages.size())
        << "the finished run is not on the disk";

    std::unordered_set<std::size_t> disksSeen;  // by the hash of their fingerprint
    std::size_t cuts = 0;
    std::map<std::size_t, int> cleanedAfterCut;
    for (std::size_t state = 0; state < states.size(); ++state) {
        for (const PowerCut& cut : states[state].PowerCutsToTry()) {
            ++cuts;
            const SimulatedDisk after = states[state].AfterPowerCut(cut);
            if (!disksSeen.insert(std::hash<std::string>{}(after.Fingerprint())).second) continue;
            SCOPED_TRACE("power cut after change " + std::to_string(state) + " of " +
                         std::to_string(states.size() - 1) + ", " + NamesKept(cut.namesKept) +
                         ", " + kBytesLeft.at(cut.bytes));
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
    std::cout << c.name << ": " << states.size() << " states, " << cuts << " cuts, "
              << disksSeen.size() << " disks; pages cleaned after a cut:";
    for (const auto& [cleaned, disks] : cleanedAfterCut) {
        std::cout << " " << cleaned << " on " << disks << ";";
    }
    std::cout << "\n";
}

INSTANTIATE_TEST_SUITE_P(Cuts, PowerLoss, ::testing::ValuesIn(kCases), testing::CaseName{});

}  // namespace
}  // namespace tagclean
