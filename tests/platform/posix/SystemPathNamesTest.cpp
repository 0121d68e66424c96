// The folder of a file as POSIX reads a path: "/" alone separates, and a
// backslash or a colon is a letter of a name like any other.
#include <gtest/gtest.h>

#include "platform/PathNames.h"
#include "support/CaseName.h"

namespace tagclean {
namespace {

struct FolderCase {
    const char* name;
    const char* path;
    const char* folder;
};

class PosixFolderOf : public ::testing::TestWithParam<FolderCase> {};

TEST_P(PosixFolderOf, IsUpToTheLastSlash) {
    const FolderCase& c = GetParam();
    const std::string_view folder = c.folder;
    EXPECT_EQ(FolderOf(c.path), folder);
    EXPECT_EQ(SystemFileNameStart(c.path), folder == "." ? 0 : folder.size());
}

const FolderCase kFolderCases[] = {
    {"Nested", "/srv/web/index.htm", "/srv/web/"},
    {"Relative", "site/index.htm", "site/"},
    {"Root", "/index.htm", "/"},
    {"BareName", "index.htm", "."},
    {"BackslashIsALetter", "x\\y.htm", "."},
    {"BackslashInAFolderName", "site/pages\\a.htm", "site/"},
    {"BackslashAfterTheLastSlash", "a\\b/c\\d.htm", "a\\b/"},
    {"DriveIsALetter", "C:page.htm", "."},
    {"DoubledSlash", "site//a.htm", "site//"},
};
INSTANTIATE_TEST_SUITE_P(Paths, PosixFolderOf, ::testing::ValuesIn(kFolderCases),
                         testing::CaseName());

}  // namespace
}  // namespace tagclean
