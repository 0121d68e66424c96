/*
 * Checks names as typed against one real file and its folder: quotes round a name do not count,
 * blank names match nothing, and a file does not pass for a folder nor a folder for a file.
 */
#include <gtest/gtest.h>

#include "platform/GivenName.h"
#include "support/TempFolder.h"

namespace tagclean {
namespace {

using testing::TempFolder;

TEST(GivenName, NamesAsTheUserGivesThem) {
    TempFolder folder;
    const std::string file = folder.File("a.htm");
    testing::WriteBytes(file, "x");
    FileSystem& files = SystemFileSystem();
    const std::string dir = folder.Path().string();

    EXPECT_TRUE(GivenFileExists(files, file));
    EXPECT_TRUE(GivenFileExists(files, "\"" + file + "\""));
    // An opening quote without its partner is accepted too.
    EXPECT_TRUE(GivenFileExists(files, "\"" + file));
    EXPECT_FALSE(GivenFileExists(files, file + "x"));
    EXPECT_FALSE(GivenFileExists(files, dir));
    EXPECT_FALSE(GivenFileExists(files, ""));
    EXPECT_FALSE(GivenFileExists(files, "   "));
    // Quotes with nothing between them count as an empty name.
    EXPECT_FALSE(GivenFileExists(files, "\"\""));

    EXPECT_TRUE(GivenFolderExists(files, dir));
    EXPECT_TRUE(GivenFolderExists(files, "\"" + dir + "\""));
    EXPECT_FALSE(GivenFolderExists(files, file));
    EXPECT_FALSE(GivenFolderExists(files, " "));
}

}  // namespace
}  // namespace tagclean
