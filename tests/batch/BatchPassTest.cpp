// One pass over a batch as a front end drives it: each page begun on a
// worker, ended in the batch's order with its outcome, its bytes counted, a
// stop that leaves every page untouched or whole, and a dry run that changes
// nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "batch/BatchPass.h"
#include "support/CaseName.h"
#include "support/EveryFolderThere.h"
#include "support/OutcomePrint.h"
#include "support/TempFolder.h"

namespace tagclean {
namespace {

using testing::Exists;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// What a host saw of one page.
struct PageSeen {
    std::size_t page = 0;
    PageOutcome outcome;
    std::size_t linesTold = 0;
};

class RecordingBatchHost final : public BatchHost {
  public:
    // Stops once this many pages were begun; none when negative.
    int stopAfter = -1;
    // Called as each page is begun, after the pass has planned it.
    std::function<void(std::size_t page)> onBegin;
    std::vector<PageSeen> ended;  // in the order told
    std::uint64_t bytes = 0;

    void AddBytes(std::uint64_t more) override {
        const std::lock_guard lock(mutex_);
        bytes += more;
    }
    std::unique_ptr<PageRecord> BeginPage(std::size_t page) override {
        const std::lock_guard lock(mutex_);
        ++begun_;
        if (onBegin) onBegin(page);
        return std::make_unique<Record>(*this, page);
    }
    bool StopRequested() override {
        const std::lock_guard lock(mutex_);
        return stopAfter >= 0 && begun_ >= stopAfter;
    }

  private:
    class Record final : public PageRecord, public DryRunLines {
      public:
        Record(RecordingBatchHost& host, std::size_t page) : host_(host) { seen_.page = page; }
        DryRunLines* Lines() override { return this; }
        void OnLine(std::string_view, std::string_view, std::string_view) override {
            ++seen_.linesTold;
        }
        void End(const PageOutcome& outcome) override {
            seen_.outcome = outcome;
            host_.ended.push_back(seen_);  // on the pass's own thread, in order
        }

      private:
        RecordingBatchHost& host_;
        PageSeen seen_;
    };

    std::mutex mutex_;
    int begun_ = 0;
};

const std::string kPicture = "<IMG SRC=\"pics/a.gif\">\n";
const std::string kCleanedPicture = "<IMG SRC=\"a.gif\">\r\n";
const std::string kUtf16 = std::string("\xff\xfe<\0I\0", 6);
const PageOutcome kRefusedUtf16 = Refused(Refusal::Utf16);

struct Page {
    const char* name;
    std::string before;
    std::string after;                   // its content once the pass is over
    std::optional<PageOutcome> outcome;  // none when not begun
};

struct PassCase {
    const char* name;
    PassKind kind;
    unsigned workers;
    int stopAfter;
    std::vector<Page> pages;
    std::size_t groupFiles = kGroupLimits.Files;  // the most pages of a group
};

const PassCase kPassCases[] = {
    {"CleansEveryPageAndEndsThemInOrder",
     PassKind::Clean,
     4,
     -1,
     {{"a.htm", kPicture, kCleanedPicture, Cleaned{}},
      {"sub/b.htm", kPicture + kPicture, kCleanedPicture + kCleanedPicture, Cleaned{}},
      {"sub/deep/c.html", "no pictures\n", "no pictures\r\n", Cleaned{}}}},
    {"AFailedPageKeepsItsContentAndTellsWhy",
     PassKind::Clean,
     2,
     -1,
     {{"a.htm", kPicture, kCleanedPicture, Cleaned{}},
      {"b.htm", kUtf16, kUtf16, kRefusedUtf16},
      {"c.htm", kPicture, kCleanedPicture, Cleaned{}}}},
    {"EachPageStartsWithAFreshScanState",
     PassKind::Clean,
     1,
     -1,
     {{"a.htm", "<IMG\n", "<IMG\r\n", Cleaned{}},
      {"b.htm", "SRC=\"pics/b.gif\">\n", "SRC=\"pics/b.gif\">\r\n", Cleaned{}}}},
    {"AStopLeavesThePagesNotBegunUntouched",
     PassKind::Clean,
     1,
     2,
     {{"a.htm", kPicture, kCleanedPicture, Cleaned{}},
      {"b.htm", kPicture, kCleanedPicture, Cleaned{}},
      {"c.htm", kPicture, kPicture, std::nullopt},
      {"d.htm", kPicture, kPicture, std::nullopt}}},
    {"ALookChangesNothing",
     PassKind::DryRun,
     2,
     -1,
     {{"a.htm", kPicture, kPicture, Cleaned{}}, {"b.htm", kUtf16, kUtf16, kRefusedUtf16}}},
    // One pool runs every group, the next group's pages while a group commits.
    {"ManyGroupsEndInOrderAndFailAlone",
     PassKind::Clean,
     3,
     -1,
     {{"a.htm", kPicture, kCleanedPicture, Cleaned{}},
      {"b.htm", kPicture, kCleanedPicture, Cleaned{}},
      {"sub/c.htm", kPicture, kCleanedPicture, Cleaned{}},
      {"sub/d.htm", kUtf16, kUtf16, kRefusedUtf16},
      {"e.htm", kPicture, kCleanedPicture, Cleaned{}},
      {"sub/f.htm", kPicture + kPicture, kCleanedPicture + kCleanedPicture, Cleaned{}},
      {"g.htm", "no pictures\n", "no pictures\r\n", Cleaned{}}},
     2},
    // The stop comes while the second group is run: its page begun is
    // committed, and no page of the third group is begun.
    {"AStopInAGroupBeginsNoPageOfTheNext",
     PassKind::Clean,
     1,
     3,
     {{"a.htm", kPicture, kCleanedPicture, Cleaned{}},
      {"b.htm", kPicture, kCleanedPicture, Cleaned{}},
      {"c.htm", kPicture, kCleanedPicture, Cleaned{}},
      {"d.htm", kPicture, kPicture, std::nullopt},
      {"e.htm", kPicture, kPicture, std::nullopt},
      {"f.htm", kPicture, kPicture, std::nullopt}},
     2},
    {"ALookOverManyGroupsChangesNothing",
     PassKind::DryRun,
     2,
     -1,
     {{"a.htm", kPicture, kPicture, Cleaned{}},
      {"b.htm", kUtf16, kUtf16, kRefusedUtf16},
      {"c.htm", kPicture, kPicture, Cleaned{}},
      {"d.htm", kPicture, kPicture, Cleaned{}},
      {"e.htm", kPicture, kPicture, Cleaned{}}},
     2},
};

class BatchPassTable : public ::testing::TestWithParam<PassCase> {};

TEST_P(BatchPassTable, EndsEachPageBegunInOrder) {
    const PassCase& c = GetParam();
    TempFolder folder;
    std::vector<WalkedFile> batch;
    std::uint64_t totalBytes = 0;
    for (const Page& page : c.pages) {
        std::filesystem::create_directories((folder.Path() / page.name).parent_path());
        WriteBytes(folder.File(page.name), page.before);
        batch.push_back({folder.File(page.name), page.before.size(), true});
        totalBytes += page.before.size();
    }
    RecordingBatchHost host;
    host.stopAfter = c.stopAfter;
    PassSettings settings;
    settings.Kind = c.kind;
    settings.Workers = c.workers;
    settings.GroupLimits.Files = c.groupFiles;
    const PassOutcome outcome = RunPass(batch, settings, SystemFileSystem(), host);

    std::size_t told = 0;
    std::size_t failed = 0;
    std::uint64_t bytesBegun = 0;
    for (std::size_t page = 0; page < c.pages.size(); ++page) {
        const Page& expected = c.pages[page];
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(ReadBytes(batch[page].Path), expected.after);
        if (!expected.outcome) {
            EXPECT_FALSE(Exists(batch[page].Path + ".bak"));
            continue;
        }
        ASSERT_LT(told, host.ended.size());
        const PageSeen& seen = host.ended[told++];
        EXPECT_EQ(seen.page, page);
        EXPECT_EQ(seen.outcome, *expected.outcome);
        if (c.kind == PassKind::DryRun && IsCleaned(seen.outcome)) {
            EXPECT_GT(seen.linesTold, 0u);
        }
        failed += IsCleaned(seen.outcome) ? 0u : 1u;
        bytesBegun += expected.before.size();
    }
    EXPECT_EQ(host.ended.size(), told);
    EXPECT_EQ(outcome.PagesEnded, told);
    EXPECT_EQ(outcome.PagesFailed, failed);
    EXPECT_EQ(outcome.Stopped, told < c.pages.size());
    // Every byte of every page begun is counted once, whatever became of the page.
    EXPECT_EQ(host.bytes, bytesBegun);
    if (!outcome.Stopped) {
        EXPECT_EQ(host.bytes, totalBytes);
    }
}

INSTANTIATE_TEST_SUITE_P(Passes, BatchPassTable, ::testing::ValuesIn(kPassCases),
                         testing::CaseName());

TEST(BatchPass, APageThatIsNotThereFailsAsNotFound) {
    TempFolder folder;
    RecordingBatchHost host;
    const std::vector<WalkedFile> batch = {{folder.File("gone.htm"), 0, false}};
    const PassOutcome outcome = RunPass(batch, {}, SystemFileSystem(), host);
    ASSERT_EQ(host.ended.size(), 1u);
    EXPECT_EQ(host.ended[0].outcome, PageOutcome(Refused(Refusal::NotFound)));
    EXPECT_EQ(outcome.PagesFailed, 1u);
    EXPECT_FALSE(Exists(batch[0].Path));
}

// A page that was there when the pass planned it, and is gone when its turn
// comes, is not found either: its record says so, for a clean and a dry run.
TEST(BatchPass, APageGoneAfterThePlanFailsAsNotFound) {
    for (const PassKind kind : {PassKind::Clean, PassKind::DryRun}) {
        TempFolder folder;
        const std::string page = folder.File("page.htm");
        WriteBytes(page, kPicture);
        RecordingBatchHost host;
        host.onBegin = [&](std::size_t) { std::filesystem::remove(page); };
        PassSettings settings;
        settings.Kind = kind;
        const std::vector<WalkedFile> batch = {{page, kPicture.size(), true}};
        const PassOutcome outcome = RunPass(batch, settings, SystemFileSystem(), host);
        ASSERT_EQ(host.ended.size(), 1u);
        EXPECT_EQ(host.ended[0].outcome, PageOutcome(Refused(Refusal::NotFound)));
        EXPECT_EQ(outcome.PagesFailed, 1u);
        EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
    }
}

// The clashes of a pass are those of all its workers together.
TEST(BatchPass, GathersTheClashesOfEveryWorker) {
    TempFolder folder;
    std::vector<WalkedFile> batch;
    for (const char* name : {"one.htm", "two.htm", "three.htm", "four.htm"}) {
        const std::string text = std::string("<IMG SRC=\"") + name + "/logo.gif\">\n";
        WriteBytes(folder.File(name), text);
        batch.push_back({folder.File(name), text.size(), true});
    }
    RecordingBatchHost host;
    PassSettings settings;
    settings.Kind = PassKind::DryRun;
    settings.Workers = 3;
    PassOutcome outcome = RunPass(batch, settings, SystemFileSystem(), host);
    const NameClashes clashes =
        std::move(outcome.Clashes).FindClashes(testing::EveryFolderThere([](const std::string&) {
            return std::nullopt;
        }));
    ASSERT_EQ(clashes.size(), 1u);
    EXPECT_EQ(clashes[0].BareName(), "logo.gif");
    EXPECT_EQ(clashes[0].Files.size(), 4u);
}

}  // namespace
}  // namespace tagclean
