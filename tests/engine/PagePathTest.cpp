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
#include "support/LinksAsFiles.h"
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
        ASSERT_TRUE(finder.Find(folder.File(page), onDisk, error)) << page << error.Description;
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
    EXPECT_EQ(error.Code, testing::FaultyFileSystem::kInjectedCode);
    EXPECT_EQ(onDisk, "kept");
}

// A folder with a page, links to it from the same folder, from another and
// from outside, and a folder reached through a link: where links may pass for
// files, only a name whose file lies elsewhere than its own name is a link.
class HiddenLinks : public ::testing::Test {
  protected:
    HiddenLinks() {
#ifndef _WIN32
        for (const char* name : {"site", "site/a", "outside"})
            fs::create_directory(folder.File(name));
        for (const char* name : {"site/page.htm", "site/a/Other.htm", "outside/far.htm"}) {
            testing::WriteBytes(folder.File(name), "x");
        }
        fs::create_symlink("page.htm", folder.File("site/same.htm"));
        fs::create_symlink("../page.htm", folder.File("site/a/up.htm"));
        fs::create_symlink("../outside/far.htm", folder.File("site/far.htm"));
        fs::create_directory_symlink("site", folder.File("through"));
#endif
    }
    TempFolder folder;
};

TEST_F(HiddenLinks, AreToldByWhereTheirNameLeads) {
#ifdef _WIN32
    GTEST_SKIP() << "POSIX symbolic links";
#endif
    const struct {
        const char* name;
        bool link;
    } cases[] = {
        {"site/page.htm", false},       {"site/a/Other.htm", false}, {"through/page.htm", false},
        {"through/a/Other.htm", false}, {"site/same.htm", true},     {"site/a/up.htm", true},
        {"site/far.htm", true},         {"through/same.htm", true},  {"site/missing.htm", false},
    };
    testing::LinksAsFiles files;
    PageFinder finder(files);
    for (const auto& c : cases) {
        const std::string listed = folder.File(c.name);
        std::string place;
        SystemError error;
        ASSERT_TRUE(finder.FindInFolder(listed, place, error)) << c.name;
        EXPECT_EQ(IsHiddenLink(files, listed, place), c.link) << c.name;
    }
    // Each name, and each of the folders site/, site/a/, through/ and through/a/ once.
    EXPECT_EQ(std::count(files.Log().begin(), files.Log().end(), "ResolveLinks"),
              std::ssize(cases) + 4);
}

TEST_F(HiddenLinks, AreNotLookedForWhereTheListingShowsThem) {
#ifdef _WIN32
    GTEST_SKIP() << "POSIX symbolic links";
#endif
    testing::FaultyFileSystem files;
    EXPECT_FALSE(IsHiddenLink(files, folder.File("site/same.htm"), folder.File("site/same.htm")));
    EXPECT_TRUE(files.Log().empty());
}

// A page named on its own is cleaned where it lies, however its link shows.
TEST_F(HiddenLinks, APageNamedOnItsOwnIsFoundWhereItLies) {
#ifdef _WIN32
    GTEST_SKIP() << "POSIX symbolic links";
#endif
    testing::LinksAsFiles files;
    PageFinder finder(files);
    for (const char* name :
         {"site/same.htm", "site/a/up.htm", "site/far.htm", "through/page.htm"}) {
        std::string onDisk;
        SystemError error;
        ASSERT_TRUE(finder.Find(folder.File(name), onDisk, error)) << name << error.Description;
        EXPECT_EQ(onDisk, fs::canonical(folder.File(name)).string()) << name;
    }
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
