// tagclean-cli --diff as a process, applied by patch to a copy of the pages:
// the copy then holds exactly the bytes that the run itself writes, line ends
// and the last line included.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "faults/CliProcess.h"
#include "support/CaseName.h"
#include "support/TempFolder.h"

namespace tagclean {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::WriteBytes;

struct PatchCase {
    const char* name;
    std::string page;
};

// Names the row in gtest's messages instead of dumping its bytes.
void PrintTo(const PatchCase& row, std::ostream* out) { *out << row.name; }

// A page long enough for several hunks, every line ended with `end` but the
// last one when `endAtLast` is false.
std::string Page(const char* end, bool endAtLast) {
    std::string page;
    for (int i = 0; i < 40; ++i) {
        page += i % 9 == 4 ? "<IMG SRC=\"pics/p" + std::to_string(i) + ".gif\">"
                           : "text " + std::to_string(i);
        if (i < 39 || endAtLast) page += end;
    }
    return page;
}

const PatchCase kPatchCases[] = {
    {"CrLfEnds", Page("\r\n", true)},
    {"LfEnds", Page("\n", true)},
    {"LoneCrEnds", Page("\r", true)},
    {"CrLfLastLineWithoutEnd", Page("\r\n", false)},
    {"LfLastLineWithoutEnd", Page("\n", false) + "\n<IMG SRC=\"pics/last.gif\">"},
    {"LoneCrLastLineWithoutEnd", Page("\r", false)},
    {"MixedEnds", "a\r\n<IMG SRC=\"pics/a.gif\">\nb\r<IMG SRC=\"pics/b.gif\">\r\nc\rd\n\re"},
    {"OnlyTheLineEndsChange", "no picture\nhere\rat all\r\n\n"},
    {"FirstLineChanged", "<IMG SRC=\"pics/a.gif\">\r\n" + Page("\r\n", true)},
    {"OnlyALineEnd", "\n"},
    {"NothingChanges", "text\r\n<IMG SRC=\"a.gif\">\r\n"},
    {"EmptyPage", ""},
};

class DiffPatchTable : public ::testing::TestWithParam<PatchCase> {};

TEST_P(DiffPatchTable, PatchGivesWhatTheRunWrites) {
    testing::TempFolder root;
    // Two pages in one diff, so that patch passes over the summary between
    // them, and a name with a space.
    const std::vector<std::string> pages = {"site/my pages/p.htm", "site/q.htm"};
    fs::create_directories(root.Path() / "site" / "my pages");
    for (const std::string& page : pages) WriteBytes(root.File(page), GetParam().page);
    fs::create_directory(root.Path() / "copy");
    fs::copy(root.Path() / "site", root.Path() / "copy" / "site", fs::copy_options::recursive);

    const testing::CliRun dryRun =
        testing::RunCliIn(root.Path().string(), {"--diff", "-r", "site"});
    ASSERT_EQ(dryRun.exitStatus, 0) << dryRun.err;
    // patch refuses a diff without a change; the run then leaves every byte.
    if (dryRun.out.find("\n@@ ") != std::string::npos) {
        WriteBytes(root.File("changes.diff"), dryRun.out);
        const std::string command = "cd '" + (root.Path() / "copy").string() +
                                    "' && patch -p0 --batch --silent --no-backup-if-mismatch "
                                    "<../changes.diff >../patch.out 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0)
            << ReadBytes(root.File("patch.out")) << dryRun.out;
    }
    const testing::CliRun run = testing::RunCliIn(root.Path().string(), {"-r", "site"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    for (const std::string& page : pages) {
        EXPECT_EQ(ReadBytes(root.File("copy/" + page)), ReadBytes(root.File(page))) << page << "\n"
                                                                                    << dryRun.out;
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, DiffPatchTable, ::testing::ValuesIn(kPatchCases),
                         testing::CaseName());

}  // namespace
}  // namespace tagclean
