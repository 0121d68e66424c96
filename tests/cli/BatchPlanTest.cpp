#include <gtest/gtest.h>

#include <filesystem>

#include "cli/BatchPlan.h"
#include "support/CaseName.h"
#include "support/TempFolder.h"

namespace tagclean {
namespace {

namespace fs = std::filesystem;

struct GroupCase {
    const char* name;
    std::vector<std::string> keys;
    std::vector<BatchUnit> units;
};

class GroupByKeyTable : public ::testing::TestWithParam<GroupCase> {};

TEST_P(GroupByKeyTable, Groups) { EXPECT_EQ(GroupByKey(GetParam().keys), GetParam().units); }

const GroupCase kGroupCases[] = {
    {"AllDifferent", {"a", "b", "c"}, {{0}, {1}, {2}}},
    {"SharedKeysInIndexOrder", {"a", "b", "a", "c", "b", "a"}, {{0, 2, 5}, {1, 4}, {3}}},
    {"AllTheSame", {"x", "x"}, {{0, 1}}},
    {"Empty", {}, {}},
};
INSTANTIATE_TEST_SUITE_P(Keys, GroupByKeyTable, ::testing::ValuesIn(kGroupCases),
                         testing::CaseName());

// Pages that a run would clean through one temporary file share a unit, by
// whatever name their folder is reached; pages of other folders do not.
TEST(BatchPlan, PagesSharingATemporaryFileShareAUnit) {
    testing::TempFolder folder;
    fs::create_directories(folder.Path() / "a");
    fs::create_directories(folder.Path() / "b");
    fs::create_directory_symlink("a", folder.Path() / "a-link");
    const std::vector<std::string> names = {
        "a/page.htm",         // page.tmp
        "a/other.htm",        // other.tmp
        "b/page.htm",         // page.tmp, but in another folder
        "a/PAGE.html",        // page.tmp by Windows' rules
        "a/x.xhtml",          // ParsedFile.tmp
        "a/y.shtml",          // ParsedFile.tmp
        "a-link/page.htm",    // a's page.tmp through a link
        "a/./other.htm.old",  // other.tmp
    };
    std::vector<WalkedFile> batch;
    for (const std::string& name : names) {
        testing::WriteBytes(folder.File(name), "x");
        batch.push_back({folder.File(name), 1, true});
    }
    const std::vector<BatchUnit> expected = {{0, 3, 6}, {1, 7}, {2}, {4, 5}};
    EXPECT_EQ(PlanUnits(SystemFileSystem(), batch), expected);
}

}  // namespace
}  // namespace tagclean
