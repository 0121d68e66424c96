// The folder of a file as Windows reads a path: "\" and "/" both separate,
// and a drive's "X:" ends a folder that no separator follows.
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

class WindowsFolderOf : public ::testing::TestWithParam<FolderCase> {};

TEST_P(WindowsFolderOf, IsUpToTheLastSeparatorOrDrive) {
    const FolderCase& c = GetParam();
    const std::string_view folder = c.folder;
    EXPECT_EQ(FolderOf(c.path), folder);
    EXPECT_EQ(SystemFileNameStart(c.path), folder == "." ? 0 : folder.size());
}

const FolderCase kFolderCases[] = {
    {"Nested", "C:\\Web\\index.htm", "C:\\Web\\"},
    {"DriveRoot", "C:\\index.htm", "C:\\"},
    {"CurrentFolderOfADrive", "C:page.htm", "C:"},
    {"BareName", "index.htm", "."},
    {"Backslash", "x\\y.htm", "x\\"},
    {"SlashAfterBackslash", "site\\pages/a.htm", "site\\pages/"},
    {"BackslashAfterSlash", "site/pages\\a.htm", "site/pages\\"},
    {"NetworkShare", "\\\\server\\share\\a.htm", "\\\\server\\share\\"},
    {"LongPathPrefix", "\\\\?\\C:\\Web\\a.htm", "\\\\?\\C:\\Web\\"},
    {"StreamColonIsPartOfTheName", "a.htm:notes", "."},
    {"DigitIsNoDrive", "1:page.htm", "."},
};
INSTANTIATE_TEST_SUITE_P(Paths, WindowsFolderOf, ::testing::ValuesIn(kFolderCases),
                         testing::CaseName());

}  // namespace
}  // namespace tagclean
