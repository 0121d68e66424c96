// tagclean-cli as a process on paths that only POSIX reads as it does: a
// backslash is a letter of a name, never a separator, so a page's folder, its
// backup and temporary file, and the pages a walk finds are where POSIX puts
// them, whatever folder a backslash seems to name.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "faults/CliProcess.h"
#include "faults/TestPages.h"
#include "support/TempFolder.h"

namespace tagclean {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteNewFile;

const std::string kPage = "<IMG SRC=\"images/a.gif\">\n";
const std::string kCleaned = "<IMG SRC=\"a.gif\">\r\n";

// Every file below `folder` and its bytes, by path.
std::map<std::string, std::string> FilesBelow(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files[entry.path().string()] = ReadBytes(entry.path().string());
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

}  // namespace
}  // namespace tagclean
