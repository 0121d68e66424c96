#include <gtest/gtest.h>

#include "platform/PathNames.h"
#include "support/CaseName.h"

namespace tagclean {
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

TEST(WithBackslash, EndsInOneBackslash) {
    EXPECT_EQ(WithBackslash("C:\\Program Files\\Tag Cleaner"), "C:\\Program Files\\Tag Cleaner\\");
    EXPECT_EQ(WithBackslash("C:\\"), "C:\\");
    EXPECT_EQ(WithBackslash(""), "\\");
}

struct FolderCase {
    std::string name;
    std::string path;
    std::string folder;
};

class FolderOfTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(FolderOfTest, KeepsTheLastSeparator) {
    EXPECT_EQ(FolderOf(GetParam().path), GetParam().folder);
}

INSTANTIATE_TEST_SUITE_P(Paths, FolderOfTest,
                         ::testing::Values(FolderCase{"Windows", "C:\\Web\\index.htm", "C:\\Web\\"},
                                           FolderCase{"Posix", "/srv/web/index.htm", "/srv/web/"},
                                           FolderCase{"Mixed", "site/pages\\a.htm", "site/pages\\"},
                                           FolderCase{"Root", "/index.htm", "/"},
                                           FolderCase{"BareName", "index.htm", "."}),
                         testing::CaseName());

}  // namespace
}  // namespace tagclean
