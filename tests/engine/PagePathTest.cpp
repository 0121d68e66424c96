// Where the pages of a batch lie: each is found as FileSystem::ResolveLinks
// finds it, with each folder asked about once, and a page that is a link
// itself resolved on its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/PagePath.h"
#include "support/FaultyFileSystem.h"
#include "support/TempFolder.h"

namespace tagclean {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

TEST(PageFinder, FindsEachPageAsTheSystemResolvesItAskingAboutEachFolderOnce) {
#ifdef _WIN32
    GTEST_SKIP() << "POSIX symbolic links";
#endif
    TempFolder folder;
    for (const char* name : {"a", "b"}) fs::create_directory(folder.File(name));
    for (const char* name : {"a/1.htm", "a/2.htm", "a/3.htm", "b/1.htm"}) {
        testing::WriteBytes(folder.File(name), "x");
    }
    fs::create_symlink("a/2.htm", folder.File("l.htm"));
    fs::create_directory_symlink("b", folder.File("d"));
    const std::vector<std::string> pages = {"a/1.htm", "a/2.htm", "l.htm",
                                            "a/3.htm", "d/1.htm", "b/1.htm"};
    testing::FaultyFileSystem files;
    PageFinder finder(files);

    for (const std::string& page : pages) {
        std::string onDisk;
        SystemError error;
        ASSERT_TRUE(finder.Find(folder.File(page), onDisk, error)) << page << error.description;
        EXPECT_EQ(onDisk, fs::canonical(folder.File(page)).string()) << page;
    }
    // The folders a/, d/ and b/, and l.htm, a link itself.
    EXPECT_EQ(std::count(files.Log().begin(), files.Log().end(), "ResolveLinks"), 4);
}

TEST(PageFinder, APageInAFolderThatCannotBeResolvedFailsWithItsReason) {
    TempFolder folder;
    testing::WriteBytes(folder.File("page.htm"), "x");
    testing::FaultyFileSystem files(1);
    PageFinder finder(files);
    std::string onDisk = "kept";
    SystemError error;
    EXPECT_FALSE(finder.Find(folder.File("page.htm"), onDisk, error));
    EXPECT_EQ(error.code, testing::FaultyFileSystem::kInjectedCode);
    EXPECT_EQ(onDisk, "kept");
}

TEST(LeadsNowhere, OnlyALinkToNoFile) {
#ifdef _WIN32
    GTEST_SKIP() << "POSIX symbolic links";
#endif
    TempFolder folder;
    testing::WriteBytes(folder.File("page.htm"), "x");
    fs::create_symlink("page.htm", folder.File("good.htm"));
    fs::create_symlink("gone.htm", folder.File("dangling.htm"));
    fs::create_symlink("loop.htm", folder.File("loop.htm"));
    FileSystem& files = SystemFileSystem();
    EXPECT_TRUE(LeadsNowhere(files, folder.File("dangling.htm")));
    EXPECT_TRUE(LeadsNowhere(files, folder.File("loop.htm")));
    EXPECT_FALSE(LeadsNowhere(files, folder.File("good.htm")));
    EXPECT_FALSE(LeadsNowhere(files, folder.File("page.htm")));
    EXPECT_FALSE(LeadsNowhere(files, folder.File("missing.htm")));
}

}  // namespace
}  // namespace tagclean
