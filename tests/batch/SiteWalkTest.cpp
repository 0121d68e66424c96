#include <gtest/gtest.h>

#include "batch/SiteWalk.h"
#include "support/CaseName.h"
#include "support/LinksAsFiles.h"
#include "support/SiteFixture.h"

namespace tagclean {
namespace {

using testing::SiteFixture;

struct NameCase {
    const char* name;
    const char* file;
    std::vector<std::string> includes;
    bool page;
};

class PageNameTable : public ::testing::TestWithParam<NameCase> {};

TEST_P(PageNameTable, Decides) {
    const NameCase& c = GetParam();
    EXPECT_EQ(IsPageName(c.file, c.includes), c.page);
}

// Include patterns add to the .htm and .html names but can't bring back a .bak or .tmp one: *
// matches a.htm.bak, and the name is still refused.
const NameCase kNameCases[] = {
    {"Htm", "a.htm", {}, true},
    {"Html", "a.html", {}, true},
    {"UpperCase", "A.HTM", {}, true},
    {"MixedCase", "a.HtMl", {}, true},
    {"OtherFile", "a.txt", {}, false},
    {"Included", "a.xhtml", {"*.xhtml"}, true},
    {"IncludedAmongOthers", "a.shtml", {"*.xhtml", "*.SHTML"}, true},
    {"BackupEvenIfIncluded", "a.htm.bak", {"*"}, false},
    {"BackupInUpperCase", "A.HTM.BAK", {"*"}, false},
    {"TemporaryEvenIfIncluded", "a.tmp", {"*.tmp"}, false},
    {"LoneTemporary", "ParsedFile.tmp", {"*"}, false},
    {"NameOfAPageTemporary", "page.htm.tmp", {"*"}, false},
};
INSTANTIATE_TEST_SUITE_P(Names, PageNameTable, ::testing::ValuesIn(kNameCases),
                         testing::CaseName());

std::vector<std::string> PathsOf(const SiteWalk& walk) {
    std::vector<std::string> paths;
    for (const WalkedFile& file : walk.Files) paths.push_back(file.Path);
    return paths;
}

TEST(SiteWalk, TakesThePagesBelowAFolderInPathOrder) {
    SiteFixture site;
    const SiteWalk walk = WalkPaths(SystemFileSystem(), {site.Root()}, true, {});
    EXPECT_EQ(walk.FolderNotWalked, "");
    EXPECT_TRUE(walk.Unreadable.empty());
    EXPECT_EQ(PathsOf(walk), site.Pages());
    for (const WalkedFile& file : walk.Files) {
        EXPECT_TRUE(file.Found);
        EXPECT_EQ(file.Size, std::string(SiteFixture::kPage).size()) << file.Path;
    }
}

TEST(SiteWalk, IncludedFilesJoinInPathOrder) {
    SiteFixture site;
    const SiteWalk walk = WalkPaths(SystemFileSystem(), {site.Root()}, true, {"*.XHTML"});
    std::vector<std::string> expected = site.Pages();
    // In path order export.xhtml comes fourth, hence index 3; a page added to the fixture ahead of
    // it would shift that place. The pattern in capitals shows that includes ignore case.
    expected.insert(expected.begin() + 3, site.Root() + "/export.xhtml");
    EXPECT_EQ(PathsOf(walk), expected);
}

TEST(SiteWalk, PathsKeepTheirOrderAndFilesStandForThemselves) {
    SiteFixture site;
    const std::string notes = site.Root() + "/notes.txt";
    const std::string missing = site.Root() + "/missing.htm";
    const SiteWalk walk =
        WalkPaths(SystemFileSystem(), {notes, site.Root() + "/sub/", missing, site.Root() + "/sub"},
                  true, {});
    const std::vector<std::string> expected = {
        notes,   site.Root() + "/sub/deep/page.htm", site.Root() + "/sub/page.htm",
        missing, site.Root() + "/sub/deep/page.htm", site.Root() + "/sub/page.htm"};
    EXPECT_EQ(PathsOf(walk), expected);
    EXPECT_TRUE(walk.Files[0].Found);
    EXPECT_FALSE(walk.Files[3].Found);
}

TEST(SiteWalk, AFolderWithoutRecursiveIsToldAndNothingIsTaken) {
    SiteFixture site;
    const SiteWalk walk =
        WalkPaths(SystemFileSystem(), {site.Root() + "/index.htm", site.Root()}, false, {});
    EXPECT_EQ(walk.FolderNotWalked, site.Root());
    EXPECT_TRUE(walk.Files.empty());
}

TEST(SiteWalk, ALinkNamedAsTheFolderIsEntered) {
    SiteFixture site;
    const std::string link = site.Root() + "/sub/loop";
    const SiteWalk walk = WalkPaths(SystemFileSystem(), {link}, true, {});
    ASSERT_EQ(walk.Files.size(), site.Pages().size());
    EXPECT_EQ(walk.Files.front().Path, link + "/Caf\xe9.htm");
}

// The site's linked.htm shows as a file, as Wine shows a link to a file. A
// folder's walk leaves it out, whether the folder is named as it lies or
// through a link; named on its own it stands for itself, and only the pages
// the walk found are known to lie in their folder's place.
TEST(SiteWalk, ALinkThatPassesForAFileIsLeftOutOfAFolder) {
#ifdef _WIN32
    GTEST_SKIP() << "POSIX symbolic links";
#endif
    SiteFixture site;
    testing::LinksAsFiles files;
    const std::string loop = site.Root() + "/sub/loop";
    const std::string linked = site.Root() + "/linked.htm";
    const SiteWalk walk = WalkPaths(files, {site.Root(), loop, linked}, true, {});
    std::vector<std::string> expected = site.Pages();
    for (const std::string& page : site.Pages()) {
        expected.push_back(loop + page.substr(site.Root().size()));
    }
    expected.push_back(linked);
    EXPECT_EQ(PathsOf(walk), expected);
    for (const WalkedFile& file : walk.Files)
        EXPECT_EQ(file.Listed, file.Path != linked) << file.Path;
}

}  // namespace
}  // namespace tagclean
