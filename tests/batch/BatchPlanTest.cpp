#include <gtest/gtest.h>

#include <filesystem>

#include "batch/BatchPlan.h"
#include "support/CaseName.h"
#include "support/TempFolder.h"

namespace tagclean {
namespace {

namespace fs = std::filesystem;

struct GroupCase {
    const char* name;
    std::vector<std::string> keys;
    std::vector<std::uint64_t> sizes;
    std::vector<BatchGroup> groups;
};

class SplitIntoGroupsTable : public ::testing::TestWithParam<GroupCase> {};

// At most three files and 100 bytes a group.
TEST_P(SplitIntoGroupsTable, Splits) {
    EXPECT_EQ(SplitIntoGroups(GetParam().keys, GetParam().sizes, {3, 100}), GetParam().groups);
}

const GroupCase kGroupCases[] = {
    {"AllDifferent", {"a", "b", "c"}, {1, 1, 1}, {{0, 3}}},
    {"FileLimit",
     {"a", "b", "c", "d", "e", "f", "g"},
     {1, 1, 1, 1, 1, 1, 1},
     {{0, 3}, {3, 3}, {6, 1}}},
    {"ByteLimit", {"a", "b", "c", "d"}, {60, 40, 1, 100}, {{0, 2}, {2, 1}, {3, 1}}},
    {"LargeFileAlone", {"a", "b", "c"}, {10, 500, 10}, {{0, 1}, {1, 1}, {2, 1}}},
    {"SharedKeyStartsANewGroup", {"a", "b", "a", "a"}, {1, 1, 1, 1}, {{0, 2}, {2, 1}, {3, 1}}},
    {"EmptyFilesCountTowardsTheFileLimit", {"a", "b", "c", "d"}, {0, 0, 0, 0}, {{0, 3}, {3, 1}}},
    {"Empty", {}, {}, {}},
};
INSTANTIATE_TEST_SUITE_P(Keys, SplitIntoGroupsTable, ::testing::ValuesIn(kGroupCases),
                         testing::CaseName());

// Pages that a run would clean through one temporary file never share a
// group, by whatever name their folder is reached; pages of other folders do.
TEST(BatchPlan, PagesSharingATemporaryFileNeverShareAGroup) {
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
    // page.htm, other.htm, b/page.htm | PAGE.html, x.xhtml | y.shtml, a-link/page.htm,
    // other.htm.old
    const std::vector<BatchGroup> expected = {{0, 3}, {3, 2}, {5, 3}};
    const BatchPlan plan = PlanGroups(SystemFileSystem(), batch, kGroupLimits);
    EXPECT_EQ(plan.groups, expected);
    // Each page's key, as its group is to be handed it.
    ASSERT_EQ(plan.temporaryKeys.size(), batch.size());
    EXPECT_EQ(plan.temporaryKeys[0], plan.temporaryKeys[3]);
    EXPECT_NE(plan.temporaryKeys[0], plan.temporaryKeys[2]);
}

}  // namespace
}  // namespace tagclean
