// tagclean-cli is killed with SIGKILL at random moments of runs over a large
// page. A killed run cannot clean up, so a temporary file may stay; what must
// hold after every kill is:
//   - the user's path holds one whole file, byte for byte: the old page or
//     the cleaned page, nothing between;
//   - the backup is absent or holds the old page on a first run, and is the
//     earlier backup untouched on a later run;
//   - a rerun succeeds, leaves the cleaned page, the right backup and no
//     temporary file.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <thread>

#include "faults/CliProcess.h"
#include "faults/TestPages.h"
#include "platform/FileSystem.h"
#include "support/TempFolder.h"

namespace tagclean {
namespace {

using testing::Exists;
using testing::ReadBytes;
using testing::WriteNewFile;

constexpr unsigned kSeed = 20261213;
#if defined(__SANITIZE_ADDRESS__)
// Under the sanitizers every run is several times slower; fewer kills of a
// smaller page still reach every phase.
constexpr int kKills = 12;
constexpr std::size_t kPageSize = 12u << 20;
#else
constexpr int kKills = 32;
constexpr std::size_t kPageSize = 24u << 20;
#endif

TEST(KilledRun, EveryKillLeavesAWholeFileAndARerunSucceeds) {
    testing::TempFolder folder;
    const std::string source = folder.File("page.htm");
    const std::string backup = source + ".bak";
    const std::string temporary = folder.File("page.tmp");
    const std::string old = testing::MakePage(kPageSize);
    const std::string earlierBackup = "the page before its first cleaning\n";

    WriteNewFile(source, old);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(testing::RunCli({source}).exitStatus, 0);
    const auto runTime = std::chrono::steady_clock::now() - start;
    const std::string cleaned = ReadBytes(source);
    ASSERT_NE(cleaned, old);

    std::mt19937 random(kSeed);
    const auto runMicroseconds =
        std::chrono::duration_cast<std::chrono::microseconds>(runTime).count();
    std::uniform_int_distribution<long> moment(0, runMicroseconds * 11 / 10);
    std::map<std::string, int> found;
    for (int kill = 0; kill < kKills; ++kill) {
        const bool backupPresent = kill % 2 == 1;
        const long after = moment(random);
        SCOPED_TRACE("kill " + std::to_string(kill) + " after " + std::to_string(after) +
                     " us of a " + std::to_string(runMicroseconds) + " us run, " +
                     (backupPresent ? "later run" : "first run"));
        WriteNewFile(source, old);
        std::filesystem::remove(backup);
        std::filesystem::remove(temporary);
        if (backupPresent) WriteNewFile(backup, earlierBackup);

        testing::CliProcess process({source});
        std::this_thread::sleep_for(std::chrono::microseconds(after));
        process.Kill();
        const bool finished = process.Wait() == 0;

        const std::string state = testing::WhichState(ReadBytes(source), old, cleaned);
        ++found[finished ? "finished before the kill" : state];
        EXPECT_NE(state.rfind("torn", 0), 0u) << state;
        if (backupPresent) {
            EXPECT_EQ(ReadBytes(backup), earlierBackup);
        } else if (Exists(backup) || state != "old") {
            EXPECT_TRUE(ReadBytes(backup) == old) << "the backup is not the old page";
        }
        // Only a kill between the link and the swap leaves the backup a
        // second name of the page, and then the cleaned page waits whole.
        if (SystemFileSystem().SameFile(backup, source)) {
            EXPECT_TRUE(ReadBytes(temporary) == cleaned)
                << "the backup is the page itself, and the cleaned page is not whole";
        }

        // What the killed run left stays for the user to see; the rerun
        // takes a free name beside it and leaves nothing of its own.
        const bool leftover = Exists(temporary);
        const testing::CliRun rerun = testing::RunCli({source});
        EXPECT_EQ(rerun.exitStatus, 0) << rerun.err;
        EXPECT_TRUE(ReadBytes(source) == cleaned) << "the rerun did not clean the page";
        EXPECT_TRUE(ReadBytes(backup) == (backupPresent ? earlierBackup : old));
        EXPECT_EQ(Exists(temporary), leftover);
        EXPECT_FALSE(Exists(folder.File("page.1.tmp")));
    }
    std::cout << "Seed " << kSeed << "; the user's path after " << kKills << " kills:";
    for (const auto& [what, count] : found) std::cout << " " << what << " " << count << ";";
    std::cout << "\n";
}

}  // namespace
}  // namespace tagclean
