// Each file call of a run fails in turn, on a page that spans many read and
// write buffers, on a first run with and without hard links and on a later
// run. The unit tier does this for a small page; here every failure is also
// followed by a rerun on the real file system, and the folder is checked for
// strays.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/CleaningRun.h"
#include "faults/TestPages.h"
#include "support/CaseName.h"
#include "support/FaultyFileSystem.h"
#include "support/NoHardLinks.h"
#include "support/Recorders.h"
#include "support/TempFolder.h"

namespace tagclean {
namespace {

using testing::Exists;
using testing::FaultyFileSystem;
using testing::ReadBytes;
using testing::RecordingProgress;
using testing::TempFolder;

struct Scenario {
    std::string name;
    bool hardLinks;
    bool backupPresent;
};

void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

class PerCallFaults : public ::testing::TestWithParam<Scenario> {
  protected:
    TempFolder folder;
    std::string source = folder.File("page.htm");
    std::string backup = folder.File("page.htm.bak");
    const std::string old = testing::MakePage(300 * 1024);  // several 64 KiB buffers
    const std::string earlierBackup = "the page as it was before its first cleaning\n";

    void Prepare() {
        testing::WriteNewFile(source, old);
        std::filesystem::remove(backup);
        if (GetParam().backupPresent) testing::WriteNewFile(backup, earlierBackup);
    }

    struct Outcome {
        PageOutcome page;
        std::vector<std::string> calls;  // the file calls made, in order
    };

    Outcome Clean(int failAt) {
        RecordingProgress progress;
        EngineState state;
        std::unique_ptr<FaultyFileSystem> files;
        if (GetParam().hardLinks) {
            files = std::make_unique<FaultyFileSystem>(failAt);
        } else {
            files = std::make_unique<testing::NoHardLinks>(failAt);
        }
        PageOutcome page = CleanFile(source, CleaningContext{state, progress, *files});
        return {std::move(page), files->Log()};
    }

    std::set<std::string> FolderEntries() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }
};

TEST_P(PerCallFaults, EveryFailureLeavesWholeFilesAndARerunSucceeds) {
    Prepare();
    const Outcome reference = Clean(0);
    ASSERT_TRUE(IsCleaned(reference.page));
    const std::string cleaned = ReadBytes(source);
    const std::string expectedBackup = GetParam().backupPresent ? earlierBackup : old;
    ASSERT_NE(cleaned, old);
    const int calls = static_cast<int>(reference.calls.size());
    ASSERT_GT(calls, 10) << "the page should take several reads and writes";

    for (int failAt = 1; failAt <= calls; ++failAt) {
        SCOPED_TRACE("call " + std::to_string(failAt) + " of " + std::to_string(calls) + ": " +
                     reference.calls[static_cast<std::size_t>(failAt - 1)]);
        Prepare();
        const PageOutcome outcome = Clean(failAt).page;
        const bool ok = IsCleaned(outcome);
        const std::string now = ReadBytes(source);
        EXPECT_EQ(testing::WhichState(now, old, cleaned), ok ? "cleaned" : "old");
        if (!ok) {
            const auto* failure = std::get_if<SystemError>(&outcome);
            ASSERT_NE(failure, nullptr);
            EXPECT_EQ(failure->Code, 9999);
            EXPECT_TRUE(failure->Description.starts_with("Injected failure of "))
                << failure->Description;
        }
        if (Exists(backup) || now != old) {
            EXPECT_EQ(ReadBytes(backup), expectedBackup);
            EXPECT_FALSE(SystemFileSystem().SameFile(backup, source))
                << "the backup is a second name of the page";
        }
        const std::set<std::string> allowed{"page.htm", "page.htm.bak"};
        for (const std::string& name : FolderEntries()) {
            EXPECT_TRUE(allowed.contains(name)) << "left behind: " << name;
        }

        ASSERT_TRUE(IsCleaned(Clean(0).page)) << "rerun after the failure";
        EXPECT_EQ(ReadBytes(source), cleaned);
        EXPECT_EQ(ReadBytes(backup), expectedBackup);
    }
}

// A later run makes no backup, so it runs alike with and without hard links.
INSTANTIATE_TEST_SUITE_P(Runs, PerCallFaults,
                         ::testing::Values(Scenario{"FirstRunLinkedBackup", true, false},
                                           Scenario{"FirstRunCopiedBackup", false, false},
                                           Scenario{"LaterRun", true, true}),
                         testing::CaseName{});

}  // namespace
}  // namespace tagclean
