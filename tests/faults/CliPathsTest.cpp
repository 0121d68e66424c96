// tagclean-cli as a process on paths that lead elsewhere than they seem. On
// POSIX a backslash is a letter of a name, never a separator, so a page's
// folder, its backup and temporary file, and the pages a walk finds are where
// POSIX puts them. A page named through symbolic links is cleaned where they
// lead: the links stay links, the backup lies beside the file itself, a link
// that leads nowhere is refused untouched, and a file named twice is cleaned
// once.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "faults/CliProcess.h"
#include "faults/TestPages.h"
#include "support/CaseName.h"
#include "support/TempFolder.h"

namespace tagclean {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteNewFile;

const std::string kPage = "<IMG SRC=\"images/a.gif\">\n";
const std::string kCleaned = "<IMG SRC=\"a.gif\">\r\n";

// Everything below `folder` by path, as it is itself: a file's bytes or a
// link's target. A link to a folder is not entered.
std::map<std::string, std::string> FilesBelow(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string path = entry.path().string();
        if (entry.is_symlink()) {
            files[path] = "link to " + fs::read_symlink(path).string();
        } else if (entry.is_regular_file()) {
            files[path] = ReadBytes(path);
        }
    }
    return files;
}

// Pages "x\y.htm" and "x\z.htm" beside a folder named "x\" that holds a page
// of its own.
struct BackslashSite {
    TempFolder root;
    std::string lookalike = (root.Path() / "x\\").string();
    std::string inside = (root.Path() / "x\\" / "in.htm").string();
    std::string first = (root.Path() / "x\\y.htm").string();
    std::string second = (root.Path() / "x\\z.htm").string();

    BackslashSite() {
        fs::create_directory(lookalike);
        for (const std::string& page : {inside, first, second}) WriteNewFile(page, kPage);
    }
};

TEST(BackslashInAName, APageIsCleanedInTheFolderThatHoldsIt) {
    BackslashSite site;

    const testing::CliRun run = testing::RunCli({site.first, site.second});

    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.out, "Completed parsing of file: " + site.first +
                           "\nCompleted parsing of file: " + site.second + "\n");
    const std::map<std::string, std::string> expected = {
        {site.inside, kPage},    {site.first, kCleaned},        {site.first + ".bak", kPage},
        {site.second, kCleaned}, {site.second + ".bak", kPage},
    };
    EXPECT_EQ(FilesBelow(site.root.Path()), expected);
}

TEST(BackslashInAName, AWalkOfTheFolderTakesThePagesInsideIt) {
    BackslashSite site;

    const testing::CliRun run = testing::RunCli({"-r", site.lookalike});

    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.out, "Completed parsing of file: " + site.lookalike + "/in.htm\n");
    const std::map<std::string, std::string> expected = {
        {site.inside, kCleaned},
        {site.inside + ".bak", kPage},
        {site.first, kPage},
        {site.second, kPage},
    };
    EXPECT_EQ(FilesBelow(site.root.Path()), expected);
}

// A page real/t.htm, and beside it what a case makes to lead to it.
struct LinkedSite {
    TempFolder root;
    fs::path real = root.Path() / "real";
    std::string page = (real / "t.htm").string();

    LinkedSite() {
        fs::create_directory(real);
        WriteNewFile(page, kPage);
    }
    std::string At(const std::string& name) const { return (root.Path() / name).string(); }
    void Link(const std::string& name, const fs::path& target) const {
        fs::create_symlink(target, At(name));
    }
};

struct LinkCase {
    const char* name;
    // Makes what the case names, and answers tagclean-cli's arguments.
    std::function<std::vector<std::string>(const LinkedSite&)> arrange;
    int exitStatus;
    std::string out;     // with "ROOT" for the site's folder
    std::string reason;  // a text standard error holds; "" for none
    bool cleaned;        // real/t.htm is cleaned, its backup beside it; else nothing changes
};

std::string WithRoot(std::string text, const LinkedSite& site) {
    const std::string root = site.root.Path().string();
    for (std::size_t at = text.find("ROOT"); at != std::string::npos;
         at = text.find("ROOT", at + root.size())) {
        text.replace(at, 4, root);
    }
    return text;
}

const LinkCase kLinkCases[] = {
    {"RelativeLink",
     [](const LinkedSite& site) -> std::vector<std::string> {
         site.Link("l.htm", "real/t.htm");
         return {site.At("l.htm")};
     },
     0, "Completed parsing of file: ROOT/l.htm\n", "", true},
    {"AbsoluteLink",
     [](const LinkedSite& site) -> std::vector<std::string> {
         site.Link("l.htm", site.page);
         return {site.At("l.htm")};
     },
     0, "Completed parsing of file: ROOT/l.htm\n", "", true},
    {"ChainOfLinks",
     [](const LinkedSite& site) -> std::vector<std::string> {
         site.Link("l.htm", "m.htm");
         site.Link("m.htm", "real/../real/t.htm");
         return {site.At("l.htm")};
     },
     0, "Completed parsing of file: ROOT/l.htm\n", "", true},
    {"LinkFromAnotherFolder",
     [](const LinkedSite& site) -> std::vector<std::string> {
         fs::create_directory(site.At("sub"));
         site.Link("sub/l.htm", "../real/t.htm");
         return {site.At("sub/l.htm")};
     },
     0, "Completed parsing of file: ROOT/sub/l.htm\n", "", true},
    {"LinkInAFolderPart",
     [](const LinkedSite& site) -> std::vector<std::string> {
         site.Link("d", "real");
         return {site.At("d/t.htm")};
     },
     0, "Completed parsing of file: ROOT/d/t.htm\n", "", true},
    {"WalkOfALinkedFolder",
     [](const LinkedSite& site) -> std::vector<std::string> {
         site.Link("d", "real");
         return {"-r", site.At("d")};
     },
     0, "Completed parsing of file: ROOT/d/t.htm\n", "", true},
    {"WalkSkipsLinks",
     [](const LinkedSite& site) -> std::vector<std::string> {
         fs::create_directory(site.At("walked"));
         site.Link("walked/l.htm", "../real/t.htm");
         return {"-r", site.At("walked")};
     },
     0, "", "", false},
    {"NamedTwiceIsCleanedOnce",
     [](const LinkedSite& site) -> std::vector<std::string> {
         site.Link("l.htm", "real/t.htm");
         return {site.At("l.htm"), site.page};
     },
     1, "Completed parsing of file: ROOT/l.htm\nFailed parsing of file: ROOT/real/t.htm\n",
     "ROOT/real/t.htm: It is the file that ROOT/l.htm names, earlier in the batch.", true},
    {"NamedTwiceAsItselfToo",
     [](const LinkedSite& site) -> std::vector<std::string> {
         return {"-j2", site.page, site.page};
     },
     1, "Completed parsing of file: ROOT/real/t.htm\nFailed parsing of file: ROOT/real/t.htm\n",
     "It is the file that ROOT/real/t.htm names, earlier in the batch.", true},
    {"DanglingLink",
     [](const LinkedSite& site) -> std::vector<std::string> {
         site.Link("l.htm", "real/gone.htm");
         return {site.At("l.htm")};
     },
     1, "Failed parsing of file: ROOT/l.htm\n",
     "ROOT/l.htm: It is a symbolic link that leads to no file.", false},
    {"LoopOfLinks",
     [](const LinkedSite& site) -> std::vector<std::string> {
         site.Link("l.htm", "m.htm");
         site.Link("m.htm", "l.htm");
         return {site.At("l.htm")};
     },
     1, "Failed parsing of file: ROOT/l.htm\n",
     "ROOT/l.htm: It is a symbolic link that leads to no file.", false},
    {"MissingFileIsStillNotFound",
     [](const LinkedSite& site) -> std::vector<std::string> { return {site.At("gone.htm")}; }, 1,
     "Failed parsing of file: ROOT/gone.htm\n", "ROOT/gone.htm: File not found.", false},
};

class NamedThroughLinks : public ::testing::TestWithParam<LinkCase> {};

TEST_P(NamedThroughLinks, CleansTheFileWhereItLiesAndKeepsEveryLink) {
    const LinkCase& c = GetParam();
    LinkedSite site;
    const std::vector<std::string> arguments = c.arrange(site);
    std::map<std::string, std::string> expected = FilesBelow(site.root.Path());
    if (c.cleaned) {
        expected[site.page] = kCleaned;
        expected[site.page + ".bak"] = kPage;
    }

    const testing::CliRun run = testing::RunCli(arguments);

    ASSERT_EQ(run.signal, 0);
    EXPECT_EQ(run.exitStatus, c.exitStatus) << run.err;
    EXPECT_EQ(run.out, WithRoot(c.out, site));
    if (c.reason.empty()) {
        EXPECT_EQ(run.err, "");
    } else {
        EXPECT_NE(run.err.find(WithRoot(c.reason, site)), std::string::npos) << run.err;
    }
    // Nothing else is made or changed: no backup or temporary file beside a
    // link, and every link leads where it led.
    EXPECT_EQ(FilesBelow(site.root.Path()), expected);
}

INSTANTIATE_TEST_SUITE_P(Names, NamedThroughLinks, ::testing::ValuesIn(kLinkCases),
                         testing::CaseName());

}  // namespace
}  // namespace tagclean
