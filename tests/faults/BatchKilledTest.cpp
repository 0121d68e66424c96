// tagclean-cli -r is killed with SIGKILL at random moments of a batch over
// a tree of many small pages, cleaned two at a time in more than one group,
// so that kills land while pages are staged, between the swaps of a group,
// and between groups. A killed batch cannot clean up, so temporary files may
// stay; what must hold after every kill is:
//   - each page is whole, byte for byte: its old content or its cleaned one;
//   - each backup present, as one must be beside a cleaned page, holds the
//     page as it was, or the earlier backup untouched where one was planted;
//   - a rerun exits 0 and finishes the batch: every page cleaned, every
//     backup right, no temporary file left.
#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "faults/CliProcess.h"
#include "faults/PageTree.h"
#include "support/TempFolder.h"

namespace tagclean {
namespace {

constexpr unsigned kSeed = 20261214;
#if defined(__SANITIZE_ADDRESS__)
// Under the sanitizers every run is several times slower; fewer kills still
// spread over every phase of the batch.
constexpr int kKills = 10;
#else
constexpr int kKills = 24;
#endif

// More pages than one group holds, in folders three deep, of a few KB each;
// every fifth was cleaned before and has its backup.
std::vector<testing::TreePage> ManySmallPages() {
    constexpr std::size_t kSizes[] = {1500, 3000, 5000, 8000, 13000};
    std::vector<testing::TreePage> pages;
    for (int chapter = 1; chapter <= 6; ++chapter) {
        for (int section = 1; section <= 4; ++section) {
            for (int page = 1; page <= 25; ++page) {
                const std::string name = "chapter" + std::to_string(chapter) + "/section" +
                                         std::to_string(section) + "/page" + std::to_string(page) +
                                         (page % 3 == 0 ? ".html" : ".htm");
                pages.push_back(
                    {name, kSizes[pages.size() % std::size(kSizes)], pages.size() % 5 == 4});
            }
        }
    }
    return pages;
}

TEST(BatchKilled, EveryKillLeavesWholePagesAndARerunFinishesTheBatch) {
    testing::TempFolder folder;
    const testing::PageTree tree(folder.Path() / "site", ManySmallPages());
    const std::vector<std::string> arguments{"-r", "-j", "2", tree.Root()};

    tree.Plant();
    const auto start = std::chrono::steady_clock::now();
    const testing::CliRun full = testing::RunCli(arguments);
    const auto runTime = std::chrono::steady_clock::now() - start;
    ASSERT_EQ(full.exitStatus, 0) << full.err;
    tree.ExpectFinished();

    std::mt19937 random(kSeed);
    const auto runMicroseconds =
        std::chrono::duration_cast<std::chrono::microseconds>(runTime).count();
    std::uniform_int_distribution<long> moment(0, runMicroseconds * 11 / 10);
    std::map<std::size_t, int> cleanedAfterKill;
    int finishedFirst = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const long after = moment(random);
        SCOPED_TRACE("kill " + std::to_string(kill) + " after " + std::to_string(after) +
                     " us of a " + std::to_string(runMicroseconds) + " us run");
        tree.Plant();

        testing::CliProcess process(arguments);
        std::this_thread::sleep_for(std::chrono::microseconds(after));
        process.Kill();
        const bool finished = process.Wait() == 0;
        const std::size_t cleaned = tree.ExpectWhole();
        tree.ExpectLinkedOnlyBeforeTheSwap();
        if (finished) {
            ++finishedFirst;
        } else {
            ++cleanedAfterKill[cleaned];
        }

        // The temporary files of the killed run stay for the user to see;
        // the rerun takes free names beside them and leaves nothing of its own.
        const std::vector<std::string> left = tree.Strays();
        for (const std::string& stray : left) EXPECT_TRUE(stray.ends_with(".tmp")) << stray;
        const testing::CliRun rerun = testing::RunCli(arguments);
        EXPECT_EQ(rerun.exitStatus, 0) << rerun.err;
        tree.ExpectFinished(left);
    }
    std::cout << "Seed " << kSeed << "; " << tree.Paths().size() << " pages; after " << kKills
              << " kills: finished before the kill " << finishedFirst << ";";
    for (const auto& [cleaned, kills] : cleanedAfterKill) {
        std::cout << " " << cleaned << " cleaned " << kills << ";";
    }
    std::cout << "\n";
}

}  // namespace
}  // namespace tagclean
