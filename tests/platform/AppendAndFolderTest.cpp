/*
 * Runs the system's own append and folder calls on disk, each test in a TempFolder of its own.
 * Append opens, writes and closes within one call, so a second call shows whether new bytes land
 * after those already in the file. Calls that must fail are checked for a nonzero code and, where
 * a parent folder is missing, for not having made it.
 */
#include <gtest/gtest.h>

#include "platform/FileSystem.h"
#include "support/TempFolder.h"

namespace tagclean {
namespace {

using testing::TempFolder;

// A failed ASSERT_ returns from this helper only: the calling test goes on, and its comparison of
// the file's bytes still runs.
void Append(const std::string& path, const std::string& text) {
    SystemError error;
    const std::unique_ptr<OutputFile> file = SystemFileSystem().OpenForAppend(path, error);
    ASSERT_TRUE(file) << error.Description;
    ASSERT_TRUE(file->Write(text.data(), text.size(), error)) << error.Description;
    ASSERT_TRUE(file->Close(error)) << error.Description;
}

TEST(OpenForAppend, CreatesTheFileThenAddsToItsEnd) {
    TempFolder folder;
    const std::string log = folder.File("TAGCLEAN.log");

    Append(log, "one\r\n");
    Append(log, "two\r\n");

    EXPECT_EQ(testing::ReadBytes(log), "one\r\ntwo\r\n");
}

TEST(OpenForAppend, KeepsWhatTheFileHeld) {
    TempFolder folder;
    const std::string log = folder.File("TAGCLEAN.log");
    testing::WriteBytes(log, "earlier\r\n");

    Append(log, "later\r\n");

    EXPECT_EQ(testing::ReadBytes(log), "earlier\r\nlater\r\n");
}

TEST(OpenForAppend, FailsWithTheSystemsErrorInAMissingFolder) {
    TempFolder folder;
    SystemError error;
    EXPECT_FALSE(SystemFileSystem().OpenForAppend(folder.File("missing/x.log"), error));
    EXPECT_NE(error.Code, 0);
    EXPECT_FALSE(testing::Exists(folder.File("missing")));
}

TEST(CreateFolder, MakesTheLastLevelOnly) {
    TempFolder folder;
    FileSystem& files = SystemFileSystem();
    SystemError error;

    EXPECT_TRUE(files.CreateFolder(folder.File("logs"), error)) << error.Description;
    EXPECT_TRUE(files.FolderExists(folder.File("logs")));

    EXPECT_FALSE(files.CreateFolder(folder.File("logs"), error));
    EXPECT_NE(error.Code, 0);

    // Clears the code that the failed call above left, or the next check for a nonzero code could
    // pass on that old value.
    error = {};
    EXPECT_FALSE(files.CreateFolder(folder.File("none/logs"), error));
    EXPECT_NE(error.Code, 0);
    EXPECT_FALSE(testing::Exists(folder.File("none")));
}

}  // namespace
}  // namespace tagclean
