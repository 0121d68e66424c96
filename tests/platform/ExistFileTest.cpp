/*
 * Checks the file and folder questions with names as typed: bare, in quotes, with an unclosed
 * quote, blank or empty. A file does not count as a folder, nor a folder as a file.
 */
#include <gtest/gtest.h>

#include "platform/ExistFile.h"
#include "support/TempFolder.h"

namespace tagclean {
namespace {

using testing::TempFolder;

TEST(ExistFile, NamesAsTheUserGivesThem) {
    TempFolder folder;
    const std::string file = folder.File("a.htm");
    testing::WriteBytes(file, "x");
    FileSystem& files = SystemFileSystem();
    const std::string dir = folder.Path().string();

    EXPECT_TRUE(FileExists(files, file));
    EXPECT_TRUE(FileExists(files, "\"" + file + "\""));
    // An opening quote without its partner is accepted too, so unquoting cannot depend on finding
    // a pair.
    EXPECT_TRUE(FileExists(files, "\"" + file));
    EXPECT_FALSE(FileExists(files, file + "x"));
    EXPECT_FALSE(FileExists(files, dir));
    EXPECT_FALSE(FileExists(files, ""));
    EXPECT_FALSE(FileExists(files, "   "));
    // Quotes around nothing count as no name.
    EXPECT_FALSE(FileExists(files, "\"\""));

    EXPECT_TRUE(FolderExists(files, dir));
    EXPECT_TRUE(FolderExists(files, "\"" + dir + "\""));
    EXPECT_FALSE(FolderExists(files, file));
    EXPECT_FALSE(FolderExists(files, " "));
}

}  // namespace
}  // namespace tagclean
