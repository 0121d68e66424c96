// Where a name leads, on a real disk, as each platform finds it: a plain
// file or folder leads to itself, named by an absolute path as it is usually
// written; a name with nothing there leads nowhere.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/FileSystem.h"
#include "support/TempFolder.h"

namespace tagclean {
namespace {

using testing::TempFolder;

TEST(ResolveLinks, APlainFileOrFolderLeadsToItself) {
    TempFolder folder;
    testing::WriteBytes(folder.File("page.htm"), "x");
    for (const std::string& named : {folder.File("page.htm"), folder.Path().string()}) {
        std::string resolved;
        SystemError error;
        ASSERT_TRUE(SystemFileSystem().ResolveLinks(named, resolved, error)) << error.Description;
        EXPECT_TRUE(std::filesystem::path(resolved).is_absolute()) << resolved;
        EXPECT_TRUE(std::filesystem::equivalent(resolved, named)) << resolved;
        EXPECT_FALSE(resolved.starts_with("\\\\?\\")) << resolved;
    }
}

TEST(ResolveLinks, ANameWithNothingThereFailsWithTheSystemsError) {
    TempFolder folder;
    std::string resolved = "kept";
    SystemError error;
    EXPECT_FALSE(SystemFileSystem().ResolveLinks(folder.File("gone.htm"), resolved, error));
    EXPECT_NE(error.Code, 0);
    EXPECT_EQ(resolved, "kept");
}

}  // namespace
}  // namespace tagclean
