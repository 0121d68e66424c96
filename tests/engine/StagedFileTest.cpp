#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/StagedFile.h"
#include "support/FaultyFileSystem.h"
#include "support/TempFolder.h"

namespace tagclean {
namespace {

using testing::FaultyFileSystem;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

struct SendCase {
    const char* name;
    WhenDurable durable;
    std::vector<std::string> calls;  // on the temporary file, from its creation
};

class StagedFileSends : public ::testing::TestWithParam<SendCase> {};

// The bytes leave for the disk as the staged file closes, as its durability
// asks: forced there for a file made durable on its own, written out without
// waiting for a page whose volume is flushed with its group's.
TEST_P(StagedFileSends, ItsBytesAsItCloses) {
    TempFolder folder;
    const std::string target = folder.File("page.htm");
    WriteBytes(target, "old");
    FaultyFileSystem files;
    StagedFile staged(files, target, FirstBackup::Copied, GetParam().durable);
    SystemError error;
    ASSERT_TRUE(staged.Create(target + ".tmp", target, error)) << error.Description;
    ASSERT_TRUE(staged.Output().Write("new", 3, error));
    ASSERT_TRUE(staged.Close(error)) << error.Description;
    const std::vector<std::string>& log = files.Log();
    const auto created = std::find(log.begin(), log.end(), "CreateNew");
    ASSERT_NE(created, log.end());
    EXPECT_EQ(std::vector<std::string>(created + 1, log.end()), GetParam().calls);
    ASSERT_TRUE(staged.Commit(error)) << error.Description;
    EXPECT_EQ(ReadBytes(target), "new");
}

INSTANTIATE_TEST_SUITE_P(
    Durability, StagedFileSends,
    ::testing::Values(SendCase{"Now", WhenDurable::Now, {"Write", "Flush", "Close"}},
                      SendCase{
                          "Deferred", WhenDurable::Deferred, {"Write", "StartWriteOut", "Close"}}),
    [](const auto& param) { return std::string(param.param.name); });

// Bytes that cannot be sent to the disk fail the close with that failure, yet
// the file is closed, and nothing of it is left once the staged file goes.
TEST(StagedFile, ABytesFlushThatFailsIsToldAndTheFileStillCloses) {
    TempFolder folder;
    const std::string target = folder.File("page.htm");
    WriteBytes(target, "old");
    int flushCall = 0;
    {
        FaultyFileSystem counting;
        StagedFile staged(counting, target, FirstBackup::Copied, WhenDurable::Now);
        SystemError error;
        ASSERT_TRUE(staged.Create(target + ".tmp", target, error));
        ASSERT_TRUE(staged.Output().Write("new", 3, error));
        ASSERT_TRUE(staged.Close(error));
        const std::vector<std::string>& log = counting.Log();
        flushCall = static_cast<int>(std::find(log.begin(), log.end(), "Flush") - log.begin()) + 1;
    }
    std::filesystem::remove(target + ".tmp");
    {
        FaultyFileSystem files(flushCall);
        StagedFile staged(files, target, FirstBackup::Copied, WhenDurable::Now);
        SystemError error;
        ASSERT_TRUE(staged.Create(target + ".tmp", target, error));
        ASSERT_TRUE(staged.Output().Write("new", 3, error));
        EXPECT_FALSE(staged.Close(error));
        EXPECT_EQ(error.Code, FaultyFileSystem::kInjectedCode);
        EXPECT_EQ(files.Log().back(), "Close");
    }
    EXPECT_EQ(ReadBytes(target), "old");
    EXPECT_FALSE(std::filesystem::exists(target + ".tmp"));
    EXPECT_FALSE(std::filesystem::exists(target + ".bak"));
}

}  // namespace
}  // namespace tagclean
