// Each file call of a batch fails in turn, over a tree whose one group holds
// several pages in several folders, so that a failure strikes while pages
// are staged side by side, at the flush of their volume, between their swaps
// and at the flush of each folder. After every failure each page must be
// whole, each backup the right one, what was told must be true, and a rerun
// on the real file system must finish the batch and leave nothing behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CleanBatch.h"
#include "cli/TempStream.h"
#include "faults/PageTree.h"
#include "support/CaseName.h"
#include "support/FaultyFileSystem.h"
#include "support/NoHardLinks.h"
#include "support/TempFolder.h"

namespace tagclean {
namespace {

using testing::FaultyFileSystem;

const std::string kCompleted = "Completed parsing of file: ";
const std::string kFailed = "Failed parsing of file: ";
constexpr const char* kInjected = "Error 9999: Injected failure of ";

#if defined(__SANITIZE_ADDRESS__)
// Under the sanitizers every run is several times slower: smaller pages, the
// largest still over more than one buffer.
constexpr std::size_t kKiB = 384;
#else
constexpr std::size_t kKiB = 1024;
#endif

// Pages of one to four 64 KiB buffers, in three folders, some cleaned before.
const std::vector<testing::TreePage> kTree = {
    {"index.htm", 200 * kKiB, false},        {"news.html", 90 * kKiB, true},
    {"docs/guide.htm", 150 * kKiB, false},   {"docs/intro.htm", 40 * kKiB, false},
    {"docs/setup.html", 130 * kKiB, true},   {"gallery/north.htm", 110 * kKiB, false},
    {"gallery/south.htm", 70 * kKiB, false},
};

struct Scenario {
    std::string name;
    bool hardLinks;  // without them every backup is a copy
    // Without it (as on Windows) each page is made durable on its own.
    bool volumeFlush = true;
};

// A file layer that cannot flush a whole volume, as Windows' cannot without
// an administrator: a group then backs up and swaps each page on its own.
class WithoutVolumeFlush final : public FaultyFileSystem {
  public:
    using FaultyFileSystem::FaultyFileSystem;
    std::unique_ptr<Volume> OpenVolume(const std::string&, SystemError& error) override {
        error = {50, "The request is not supported."};
        return nullptr;
    }
};

void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

struct Batch {
    int status = -1;
    std::vector<std::string> results;  // the lines on standard output
    int injectedReasons = 0;           // lines on standard error telling the injected failure
    std::vector<std::string> calls;    // the file calls made, in order
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class BatchFaults : public ::testing::TestWithParam<Scenario> {
  protected:
    testing::TempFolder folder;
    testing::PageTree tree{folder.Path() / "site", kTree};

    // The fault layer counts its calls unguarded: one page at a time.
    Batch Clean(FileSystem& files) {
        const CliOptions options = ParseCliOptions({"-r", "-j", "1", tree.Root()});
        const testing::TempStream out;
        const testing::TempStream err;
        Batch batch;
        batch.status = CleanBatch(options, files, {out.get(), err.get(), nullptr});
        batch.results = Lines(out.Contents());
        for (const std::string& line : Lines(err.Contents())) {
            // "tagclean-cli: PAGE: Error 9999: ...": the reason names its page.
            const std::size_t reason = line.find(std::string(": ") + kInjected);
            if (line.starts_with("tagclean-cli: " + tree.Root()) && reason != std::string::npos) {
                ++batch.injectedReasons;
            }
        }
        return batch;
    }

    Batch CleanFailingAt(int failAt) {
        std::unique_ptr<FaultyFileSystem> files;
        if (!GetParam().volumeFlush) {
            files = std::make_unique<WithoutVolumeFlush>(failAt);
        } else if (GetParam().hardLinks) {
            files = std::make_unique<FaultyFileSystem>(failAt);
        } else {
            files = std::make_unique<testing::NoHardLinks>(failAt);
        }
        Batch batch = Clean(*files);
        batch.calls = files->Log();
        return batch;
    }
};

// How many swaps in `calls` come before the data they put in place can be on
// the disk: before a flush of the volume, and before as many flushes of
// single files as there were swaps so far. The call numbered `failed` (from
// 1) did nothing.
int SwapsBeforeFlush(const std::vector<std::string>& calls, std::size_t failed) {
    bool volumeFlushed = false;
    int fileFlushes = 0;
    int swaps = 0;
    int early = 0;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (i + 1 == failed) continue;
        if (calls[i] == "FlushVolume") volumeFlushed = true;
        if (calls[i] == "Flush") ++fileFlushes;
        if (calls[i] == "ReplaceAtomically" && !volumeFlushed && ++swaps > fileFlushes) ++early;
    }
    return early;
}

// The group shares one flush of its volume, and each folder is flushed
// after all its swaps.
void ExpectOneFlushForTheGroup(const std::vector<std::string>& calls, bool hardLinks) {
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "FlushVolume"), 1);
    // The backups are named in the commit, after every page is staged (a
    // copied one is written there too) and before the flush that precedes
    // the swaps.
    const std::string naming = hardLinks ? "HardLink" : "RenameNoReplace";
    const auto firstNamed = std::find(calls.begin(), calls.end(), naming);
    const auto flush = std::find(calls.begin(), calls.end(), "FlushVolume");
    EXPECT_LT(firstNamed, flush);
    EXPECT_EQ(std::count(firstNamed, flush, naming), std::ssize(kTree) - 2)
        << "a backup for each page without an earlier one";
    if (hardLinks) {
        EXPECT_EQ(std::find(firstNamed, calls.end(), "Write"), calls.end());
    }
    const auto lastSwap = std::find(calls.rbegin(), calls.rend(), "ReplaceAtomically");
    std::set<std::filesystem::path> folders;
    for (const testing::TreePage& page : kTree) {
        folders.insert(std::filesystem::path(page.name).parent_path());
    }
    EXPECT_EQ(std::count(calls.rbegin(), lastSwap, "FlushFolder"), std::ssize(folders));
}

// The calls whose failure a batch gets around without failing a page.
const std::set<std::string> kGotAround = {
    "OpenVolume",  // each page is then flushed on its own
    "HardLink",    // the backup is then copied
    "Delete",      // of a temporary file that is not there
};

TEST_P(BatchFaults, EveryFailureLeavesWholePagesAndARerunFinishesTheBatch) {
    tree.Plant();
    const Batch reference = CleanFailingAt(0);
    ASSERT_EQ(reference.status, 0);
    tree.ExpectFinished();
    const std::vector<std::string>& calls = reference.calls;
    ASSERT_GT(calls.size(), 10 * kTree.size()) << "each page takes many calls";
    EXPECT_EQ(SwapsBeforeFlush(calls, 0), 0);
    if (GetParam().volumeFlush) ExpectOneFlushForTheGroup(calls, GetParam().hardLinks);

    std::vector<std::string> pages = tree.Paths();
    std::sort(pages.begin(), pages.end());  // the batch's order

    for (std::size_t failAt = 1; failAt <= calls.size(); ++failAt) {
        const std::string& failing = calls[failAt - 1];
        SCOPED_TRACE("call " + std::to_string(failAt) + " of " + std::to_string(calls.size()) +
                     ": " + failing);
        tree.Plant();
        const Batch batch = CleanFailingAt(static_cast<int>(failAt));

        tree.ExpectWhole();
        EXPECT_EQ(tree.LinkedBackups(), std::vector<std::string>{});
        EXPECT_EQ(tree.Strays(), std::vector<std::string>{});
        EXPECT_EQ(SwapsBeforeFlush(batch.calls, failAt), 0);
        ASSERT_EQ(batch.results.size(), pages.size()) << "one result line a page";
        int failed = 0;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (batch.results[i] == kCompleted + pages[i]) {
                EXPECT_TRUE(tree.IsCleaned(pages[i])) << pages[i] << " was told cleaned and is not";
            } else {
                EXPECT_EQ(batch.results[i], kFailed + pages[i]);
                ++failed;
            }
        }
        EXPECT_EQ(batch.status, failed == 0 ? 0 : 1);
        EXPECT_EQ(batch.injectedReasons, failed) << "each failed page tells the failure once";
        if (!kGotAround.contains(failing)) {
            EXPECT_GT(failed, 0) << "the failure went untold";
        }

        const Batch rerun = Clean(SystemFileSystem());
        EXPECT_EQ(rerun.status, 0) << "rerun after the failure";
        tree.ExpectFinished();
    }
}

INSTANTIATE_TEST_SUITE_P(Backups, BatchFaults,
                         ::testing::Values(Scenario{"Linked", true}, Scenario{"Copied", false},
                                           Scenario{"EachPageOnItsOwn", true, false}),
                         testing::CaseName{});

}  // namespace
}  // namespace tagclean
