// The protocol a group of pages follows to become durable together: staged
// without waiting, one flush per volume, the swaps, one flush per folder;
// every failure on the way leaves each page whole and is told for each page.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DurableGroup.h"
#include "support/CaseName.h"
#include "support/FaultyFileSystem.h"
#include "support/OutcomePrint.h"
#include "support/Recorders.h"
#include "support/TempFolder.h"

namespace tagclean {
namespace {

using testing::Exists;
using testing::ReadBytes;
using testing::RecordingProgress;
using testing::TempFolder;
using testing::WriteBytes;

constexpr long kFlushFailure = 5;  // the code of the injected flush failures

// The real file system, with a volume flush that is always there (the real
// one is not on Windows) unless taken away, and flushes that fail when told.
class GroupFiles final : public testing::FaultyFileSystem {
  public:
    bool volumeFlushAvailable = true;
    bool volumeFlushFails = false;
    bool folderFlushFails = false;
    int volumesOpened = 0;
    int volumeFlushes = 0;
    std::vector<std::string> foldersFlushed;

    std::unique_ptr<Volume> OpenVolume(const std::string&, SystemError& error) override {
        if (!volumeFlushAvailable) {
            error = {50, "The request is not supported."};
            return nullptr;
        }
        ++volumesOpened;
        return std::make_unique<FlushCounter>(*this);
    }
    bool FlushFolder(const std::string& folder, SystemError& error) override {
        foldersFlushed.push_back(folder);
        if (folderFlushFails) {
            error = {kFlushFailure, "folder flush failed"};
            return false;
        }
        return FaultyFileSystem::FlushFolder(folder, error);
    }

  private:
    class FlushCounter final : public Volume {
      public:
        explicit FlushCounter(GroupFiles& files) : files_(files) {}
        bool Flush(SystemError& error) override {
            ++files_.volumeFlushes;
            if (!files_.volumeFlushFails) return true;
            error = {kFlushFailure, "volume flush failed"};
            return false;
        }

      private:
        GroupFiles& files_;
    };
};

const std::string kPage = "<IMG SRC=\"images/a.gif\">\n";
const std::string kCleaned = "<IMG SRC=\"a.gif\">\r\n";

enum class After { Cleaned, Old };

struct PageEnd {
    PageOutcome outcome;
    After content;
};

const PageOutcome kVolumeFlushFailed = SystemError{kFlushFailure, "volume flush failed"};
const PageOutcome kFolderFlushFailed = SystemError{kFlushFailure, "folder flush failed"};

struct GroupCase {
    const char* name;
    std::vector<const char*> pages;
    void (*arrange)(GroupFiles&);
    std::vector<PageEnd> ends;
    int volumeFlushes;
    std::size_t folderFlushes;
};

const GroupCase kGroupCases[] = {
    {"EveryPageSwapsAfterOneVolumeFlush",
     {"a.htm", "b.htm", "c.htm"},
     [](GroupFiles&) {},
     {{Cleaned{}, After::Cleaned}, {Cleaned{}, After::Cleaned}, {Cleaned{}, After::Cleaned}},
     1,
     1},
    {"VolumeFlushFailsAndNoPageChanges",
     {"a.htm", "b.htm"},
     [](GroupFiles& files) { files.volumeFlushFails = true; },
     {{kVolumeFlushFailed, After::Old}, {kVolumeFlushFailed, After::Old}},
     1,
     0},
    {"FolderFlushFailsAndEveryPageThereFails",
     {"a.htm", "b.htm"},
     [](GroupFiles& files) { files.folderFlushFails = true; },
     {{kFolderFlushFailed, After::Cleaned}, {kFolderFlushFailed, After::Cleaned}},
     1,
     1},
    {"OnePageIsMadeDurableOnItsOwn",
     {"a.htm"},
     [](GroupFiles&) {},
     {{Cleaned{}, After::Cleaned}},
     0,
     0},
    {"WithoutAVolumeFlushEachPageIsMadeDurableOnItsOwn",
     {"a.htm", "b.htm"},
     [](GroupFiles& files) { files.volumeFlushAvailable = false; },
     {{Cleaned{}, After::Cleaned}, {Cleaned{}, After::Cleaned}},
     0,
     0},
};

// Makes `pages` one group, found where they lie as a batch finds them
// before the group, stages each and commits them; answers each page's last
// word, its stage's unless its commit failed.
std::vector<PageOutcome> CleanAsOneGroup(GroupFiles& files, const std::vector<PagePath>& pages) {
    DurableGroup group(files, pages);
    std::vector<PageOutcome> outcomes;
    for (std::size_t page = 0; page < pages.size(); ++page) {
        EngineState state;
        state.ActiveTag1 = "<IMG";
        state.ActiveTag2 = "SRC=";
        RecordingProgress progress;
        outcomes.push_back(group.Stage(page, {state, progress, files}));
    }
    std::vector<std::optional<SystemError>> failures = group.Commit();
    EXPECT_EQ(failures.size(), pages.size());
    for (std::size_t page = 0; page < failures.size(); ++page) {
        if (failures[page]) outcomes[page] = *failures[page];
    }
    return outcomes;
}

const std::vector<PageOutcome> kBothCleaned = {Cleaned{}, Cleaned{}};

// Each page where its name leads now, as the batch's plan finds it.
std::vector<PagePath> Found(FileSystem& files, const std::vector<std::string>& pages) {
    std::vector<PagePath> found;
    for (const std::string& page : pages) {
        std::string onDisk;
        SystemError error;
        EXPECT_TRUE(files.ResolveLinks(page, onDisk, error)) << page << ": " << error.Description;
        found.push_back({onDisk});
    }
    return found;
}

class DurableGroupTable : public ::testing::TestWithParam<GroupCase> {};

TEST_P(DurableGroupTable, KeepsEveryPageWholeAndAnswersEachFailure) {
    const GroupCase& c = GetParam();
    TempFolder folder;
    GroupFiles files;
    std::vector<std::string> pages;
    for (const char* name : c.pages) {
        pages.push_back(folder.File(name));
        WriteBytes(pages.back(), kPage);
    }
    c.arrange(files);
    const std::vector<PageOutcome> outcomes = CleanAsOneGroup(files, Found(files, pages));

    ASSERT_EQ(outcomes.size(), pages.size());
    for (std::size_t page = 0; page < pages.size(); ++page) {
        const PageEnd& expected = c.ends[page];
        SCOPED_TRACE(c.pages[page]);
        EXPECT_EQ(outcomes[page], expected.outcome);
        EXPECT_EQ(ReadBytes(pages[page]), expected.content == After::Cleaned ? kCleaned : kPage);
        // A cleaned page has its first backup, whatever came after; a page
        // left old keeps no backup that the group made, least of all a second
        // name of itself.
        if (expected.content == After::Cleaned) {
            EXPECT_EQ(ReadBytes(pages[page] + ".bak"), kPage);
        } else {
            EXPECT_FALSE(Exists(pages[page] + ".bak"));
        }
    }
    // No temporary file is left behind, whatever failed.
    EXPECT_FALSE(Exists(folder.File("a.tmp")));
    EXPECT_FALSE(Exists(folder.File("b.tmp")));
    EXPECT_FALSE(Exists(folder.File("page.tmp")));
    EXPECT_EQ(files.volumeFlushes, c.volumeFlushes);
    if (files.volumeFlushAvailable) {
        EXPECT_EQ(files.foldersFlushed.size(), c.folderFlushes);
    }
}

INSTANTIATE_TEST_SUITE_P(Groups, DurableGroupTable, ::testing::ValuesIn(kGroupCases),
                         testing::CaseName());

// On POSIX "x\\y.htm" names a page in the folder itself, beside a folder
// named "x\\" as well; on Windows it is y.htm in the folder x. Either way the
// folder flushed after the swaps is the one that the pages were renamed in,
// as the platform's own path rules (std::filesystem's) place them, and it is
// flushed once for both.
TEST(DurableGroupFolders, TheFolderFlushedIsTheOneThatHoldsThePages) {
    TempFolder folder;
    std::filesystem::create_directory(folder.File("x\\"));
    GroupFiles files;
    const std::vector<std::string> pages = {folder.File("x\\y.htm"), folder.File("x\\z.htm")};
    for (const std::string& page : pages) WriteBytes(page, kPage);

    EXPECT_EQ(CleanAsOneGroup(files, Found(files, pages)), kBothCleaned);

    ASSERT_EQ(files.foldersFlushed.size(), 1u);
    FileIdentity flushed;
    FileIdentity holder;
    SystemError error;
    ASSERT_TRUE(files.Identity(files.foldersFlushed[0], flushed, error)) << error.Description;
    ASSERT_TRUE(
        files.Identity(std::filesystem::path(pages[0]).parent_path().string(), holder, error))
        << error.Description;
    EXPECT_EQ(flushed, holder) << files.foldersFlushed[0];
    for (const std::string& page : pages) EXPECT_EQ(ReadBytes(page + ".bak"), kPage);
}

// A link made to lead elsewhere between the moment a page was found and its
// cleaning changes nothing there: the page is cleaned where it was found,
// its backup and temporary file made beside it, never through the link.
struct RetargetCase {
    const char* name;
    const char* link;   // the link that is made to lead elsewhere
    const char* named;  // the page's name, through that link
};

const RetargetCase kRetargetCases[] = {
    {"LinkToThePage", "l.htm", "l.htm"},
    {"LinkToItsFolder", "d", "d/t.htm"},
};

class RetargetedLink : public ::testing::TestWithParam<RetargetCase> {};

TEST_P(RetargetedLink, LeavesWhereItNowLeadsAlone) {
#ifdef _WIN32
    GTEST_SKIP() << "POSIX symbolic links";
#endif
    namespace fs = std::filesystem;
    const RetargetCase& c = GetParam();
    TempFolder folder;
    for (const char* name : {"real", "other"}) {
        fs::create_directory(folder.File(name));
        WriteBytes(folder.File(name) + "/t.htm", kPage);
    }
    const bool toFolder = std::string_view(c.link) != c.named;
    const auto linkTo = [&](const char* target) {
        fs::remove(folder.File(c.link));
        fs::create_symlink(toFolder ? target : std::string(target) + "/t.htm", folder.File(c.link));
    };
    linkTo("real");
    // A second page makes the group share its flushes.
    WriteBytes(folder.File("second.htm"), kPage);
    GroupFiles files;
    const std::vector<PagePath> pages =
        Found(files, {folder.File(c.named), folder.File("second.htm")});
    linkTo("other");

    EXPECT_EQ(CleanAsOneGroup(files, pages), kBothCleaned);

    EXPECT_EQ(ReadBytes(folder.File("real/t.htm")), kCleaned);
    EXPECT_EQ(ReadBytes(folder.File("real/t.htm.bak")), kPage);
    EXPECT_EQ(ReadBytes(folder.File("other/t.htm")), kPage);
    const auto madeThere =
        std::distance(fs::directory_iterator(folder.File("other")), fs::directory_iterator());
    EXPECT_EQ(madeThere, 1) << "something was made where the link now leads";
}

INSTANTIATE_TEST_SUITE_P(Links, RetargetedLink, ::testing::ValuesIn(kRetargetCases),
                         testing::CaseName());

}  // namespace
}  // namespace tagclean
