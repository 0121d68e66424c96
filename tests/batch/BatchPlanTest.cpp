#include <gtest/gtest.h>

#include <filesystem>

#include "batch/BatchPlan.h"
#include "support/CaseName.h"
#include "support/OutcomePrint.h"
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
        "a-link/page.htm",    // a/page.htm through a link: named twice, left alone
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
    const BatchPlan plan = PlanGroups(SystemFileSystem(), batch, kGroupLimits, PlanFor::Cleaning);
    EXPECT_EQ(plan.Groups, expected);
    // Each page's key, as its group is to be handed it.
    ASSERT_EQ(plan.TemporaryKeys.size(), batch.size());
    EXPECT_EQ(plan.TemporaryKeys[0], plan.TemporaryKeys[3]);
    EXPECT_NE(plan.TemporaryKeys[0], plan.TemporaryKeys[2]);

    // A dry run writes nothing: no temporary file keeps its pages apart.
    const BatchPlan dryRun = PlanGroups(SystemFileSystem(), batch, kGroupLimits, PlanFor::DryRun);
    EXPECT_EQ(dryRun.Groups, (std::vector<BatchGroup>{{0, batch.size()}}));
    EXPECT_EQ(dryRun.OnDisk, plan.OnDisk);
    EXPECT_EQ(dryRun.LeftAlone, plan.LeftAlone);
}

// Each page is found where it lies, once, before the batch; a page that is
// not there, a link that leads nowhere and a second name of a file already
// in the batch are left alone with their outcomes, and take no place of a
// temporary file from another page.
TEST(BatchPlan, FindsWhereEachPageLiesAndWhichAreLeftAlone) {
    testing::TempFolder folder;
    fs::create_directories(folder.Path() / "real");
    testing::WriteBytes(folder.File("real/t.htm"), "x");
    testing::WriteBytes(folder.File("other.htm"), "x");
    fs::create_symlink("real/t.htm", folder.Path() / "l.htm");
    fs::create_symlink("gone.htm", folder.Path() / "dangling.htm");
    const std::vector<WalkedFile> batch = {
        {folder.File("l.htm"), 1, true},        {folder.File("real/t.htm"), 1, true},
        {folder.File("missing.htm"), 0, false}, {folder.File("dangling.htm"), 0, false},
        {folder.File("other.htm"), 1, true},
    };

    const BatchPlan plan = PlanGroups(SystemFileSystem(), batch, kGroupLimits, PlanFor::Cleaning);

    ASSERT_EQ(plan.OnDisk.size(), batch.size());
    EXPECT_EQ(plan.OnDisk[0], fs::canonical(folder.File("real/t.htm")).string());
    EXPECT_EQ(plan.OnDisk[4], fs::canonical(folder.File("other.htm")).string());
    for (const std::size_t page : {1u, 2u, 3u}) EXPECT_EQ(plan.OnDisk[page], "") << page;
    ASSERT_EQ(plan.LeftAlone.size(), 3u);
    EXPECT_EQ(plan.LeftAlone.at(1),
              PageOutcome(Refused(Refusal::NamedTwice, folder.File("l.htm"))));
    EXPECT_EQ(plan.LeftAlone.at(2), PageOutcome(Refused(Refusal::NotFound)));
    EXPECT_EQ(plan.LeftAlone.at(3), PageOutcome(Refused(Refusal::LinkToNothing)));
    EXPECT_EQ(plan.Groups, (std::vector<BatchGroup>{{0, 5}}));
}

}  // namespace
}  // namespace tagclean
