/*
 * Checks that ProgramBaseName takes what follows the last backslash and drops one closing ".exe",
 * in small or capital letters, keeping the case of the rest. Each row pairs a path with the name
 * expected from it, and one test body runs for them all.
 */
#include <gtest/gtest.h>

#include "setup/ProgramFile.h"
#include "support/CaseName.h"

namespace tagclean::setup {
namespace {

struct BaseNameCase {
    std::string name;
    std::string path;
    std::string baseName;
};

class ProgramBaseNameTest : public ::testing::TestWithParam<BaseNameCase> {};

TEST_P(ProgramBaseNameTest, IsTheFileNameWithoutExe) {
    EXPECT_EQ(ProgramBaseName(GetParam().path), GetParam().baseName);
}

// The ending goes once only, so "setup.exe.exe" leaves "setup.exe", and a file called just ".exe"
// leaves the empty text. Dots in a folder's name play no part.
INSTANTIATE_TEST_SUITE_P(
    Paths, ProgramBaseNameTest,
    ::testing::Values(BaseNameCase{"Plain", "C:\\Tools\\tagclean.exe", "tagclean"},
                      BaseNameCase{"CaseKept", "C:\\Tools\\TagClean.EXE", "TagClean"},
                      BaseNameCase{"DotsInName", "C:\\a.b\\tag.clean.exe", "tag.clean"},
                      BaseNameCase{"OnlyTheLastExe", "C:\\x\\setup.exe.exe", "setup.exe"},
                      BaseNameCase{"OtherExtensionStays", "C:\\x\\tagclean.com", "tagclean.com"},
                      BaseNameCase{"DriveRoot", "C:\\tagclean.exe", "tagclean"},
                      BaseNameCase{"NoFolder", "tagclean.exe", "tagclean"},
                      BaseNameCase{"JustExe", "C:\\x\\.exe", ""}, BaseNameCase{"Empty", "", ""}),
    testing::CaseName());

}  // namespace
}  // namespace tagclean::setup
