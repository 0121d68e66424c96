// A page that needs more memory than there is (a page of many megabytes on
// one line, a clash index that cannot grow) fails on its own: its reason is
// the system's out-of-memory error, its temporary file is gone, the other
// pages go on, and the batch exits 1. What the pass cannot hold for itself
// ends it as a stop does, told as its failure. Nothing is thrown out of a
// worker or the pass. The want of memory is injected where the engine meets
// it: a read of the page throws as the line buffer would when it cannot
// grow, and the host's calls throw as allocations of the front end would.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <ostream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "batch/BatchPass.h"
#include "batch/SiteWalk.h"
#include "cli/CleanBatch.h"
#include "cli/TempStream.h"
#include "faults/PageTree.h"
#include "platform/OutOfMemory.h"
#include "support/CaseName.h"
#include "support/FaultyFileSystem.h"
#include "support/TempFolder.h"

namespace tagclean {
namespace {

using testing::TreePage;

// Pages of one to three 64 KiB buffers, in two folders; one cleaned before.
const std::vector<TreePage> kTree = {
    {"index.htm", 150 * 1024, false},        {"news.html", 90 * 1024, true},
    {"docs/guide.htm", 180 * 1024, false},   {"docs/intro.htm", 40 * 1024, false},
    {"gallery/north.htm", 70 * 1024, false},
};

// The page whose reading wants too much memory, and the read that throws:
// the third, once the temporary file holds a part of the cleaned page.
constexpr const char* kVictim = "docs/guide.htm";
constexpr int kThrowingRead = 3;

const std::string kCompleted = "Completed parsing of file: ";
const std::string kFailed = "Failed parsing of file: ";

// The real file system, but the `throwingRead`th read of the page `victim`
// throws what `fail` throws.
class ThrowingReads final : public testing::FaultyFileSystem {
  public:
    ThrowingReads(std::string victim, std::function<void()> fail)
        : victim_(std::move(victim)), fail_(std::move(fail)) {}

    std::unique_ptr<InputFile> OpenForReading(const std::string& path,
                                              SystemError& error) override {
        auto input = FaultyFileSystem::OpenForReading(path, error);
        if (!input || path != victim_) return input;
        return std::make_unique<Input>(std::move(input), fail_);
    }

  private:
    class Input final : public InputFile {
      public:
        Input(std::unique_ptr<InputFile> real, const std::function<void()>& fail)
            : real_(std::move(real)), fail_(fail) {}
        bool Read(char* buffer, std::size_t capacity, std::size_t& count,
                  SystemError& error) override {
            if (++reads_ == kThrowingRead) fail_();
            return real_->Read(buffer, capacity, count, error);
        }
        bool Size(std::uint64_t& size, SystemError& error) override {
            return real_->Size(size, error);
        }

      private:
        std::unique_ptr<InputFile> real_;
        const std::function<void()>& fail_;
        int reads_ = 0;
    };

    std::string victim_;
    std::function<void()> fail_;
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

struct Batch {
    int status = -1;
    std::vector<std::string> out;
    std::vector<std::string> err;
};

Batch RunCli(const std::vector<std::string>& arguments, FileSystem& files) {
    const testing::TempStream out;
    const testing::TempStream err;
    Batch batch;
    batch.status = CleanBatch(ParseCliOptions(arguments), files, {out.get(), err.get(), nullptr});
    batch.out = Lines(out.Contents());
    batch.err = Lines(err.Contents());
    return batch;
}

// The lines on standard error that name a page below `root`: the pages name
// pictures of one name in many folders, so the clashes are told too.
std::vector<std::string> PageReasons(const Batch& batch, const std::string& root) {
    std::vector<std::string> reasons;
    for (const std::string& line : batch.err) {
        if (line.starts_with("tagclean-cli: " + root)) reasons.push_back(line);
    }
    return reasons;
}

// The line that tells a page's want of memory, in the system's words.
std::string OutOfMemoryLine(const std::string& page) {
    return "tagclean-cli: " + page + ": " + FailureText(OutOfMemoryError());
}

struct Thrown {
    std::string name;
    std::function<void()> fail;
};

void PrintTo(const Thrown& thrown, std::ostream* out) { *out << thrown.name; }

const Thrown kThrown[] = {
    // The line buffer that cannot grow, as any allocation that fails.
    {"BadAlloc", [] { throw std::bad_alloc(); }},
    // A table of the batch that is full.
    {"LengthError", [] { throw std::length_error("the clash index is full"); }},
};

class PageOutOfMemory : public ::testing::TestWithParam<Thrown> {
  protected:
    testing::TempFolder folder;
    testing::PageTree tree{folder.Path() / "site", kTree};
    std::string victim = (folder.Path() / "site" / kVictim).string();
    ThrowingReads files{victim, GetParam().fail};

    // The pages in the batch's order.
    std::vector<std::string> Pages() const {
        std::vector<std::string> pages = tree.Paths();
        std::sort(pages.begin(), pages.end());
        return pages;
    }
};

TEST_P(PageOutOfMemory, FailsThatPageAloneAndTheOthersAreCleaned) {
    tree.Plant();
    const Batch batch = RunCli({"-r", "-j", "2", tree.Root()}, files);

    EXPECT_EQ(batch.status, 1);
    const std::vector<std::string> pages = Pages();
    ASSERT_EQ(batch.out.size(), pages.size()) << "one result line a page";
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const bool failing = pages[i] == victim;
        EXPECT_EQ(batch.out[i], (failing ? kFailed : kCompleted) + pages[i]);
        EXPECT_EQ(tree.IsCleaned(pages[i]), !failing) << pages[i];
    }
    EXPECT_EQ(PageReasons(batch, tree.Root()), std::vector<std::string>{OutOfMemoryLine(victim)});
    EXPECT_EQ(tree.ExpectWhole(), pages.size() - 1);
    EXPECT_FALSE(testing::Exists(victim + ".bak")) << "a backup of a page never cleaned";
    EXPECT_EQ(tree.Strays(), std::vector<std::string>{}) << "its temporary file stays";

    const Batch rerun = RunCli({"-r", tree.Root()}, SystemFileSystem());
    EXPECT_EQ(rerun.status, 0);
    tree.ExpectFinished();
}

TEST_P(PageOutOfMemory, FailsThatPageAloneInADiff) {
    tree.Plant();
    const Batch batch = RunCli({"-r", "-j", "2", "--diff", tree.Root()}, files);

    EXPECT_EQ(batch.status, 1);
    EXPECT_EQ(PageReasons(batch, tree.Root()), std::vector<std::string>{OutOfMemoryLine(victim)});
    std::set<std::string> diffed;
    for (const std::string& line : batch.out) {
        if (line.starts_with("+++ ")) diffed.insert(line.substr(4, line.find('\t') - 4));
    }
    for (const std::string& page : Pages()) {
        EXPECT_EQ(diffed.contains(page), page != victim) << page;
    }
    EXPECT_EQ(tree.ExpectWhole(), 0u) << "a diff changes nothing";
    EXPECT_EQ(tree.Strays(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Thrown, PageOutOfMemory, ::testing::ValuesIn(kThrown),
                         testing::CaseName{});

// Where the pass's own bookkeeping wants memory it cannot have.
enum class HostFails { AtBegin, AtEnd };

struct PassCase {
    std::string name;
    HostFails where;
    std::size_t page;  // the page whose begin or end throws
};

void PrintTo(const PassCase& c, std::ostream* out) { *out << c.name; }

// A front end whose calls for page `failing` throw, as its allocations
// would, at the begin or the end of that page.
class ThrowingHost final : public BatchHost {
  public:
    explicit ThrowingHost(const PassCase& c) : case_(c) {}

    std::vector<std::size_t> ended;  // in the order told
    std::vector<bool> endedOk;

    void AddBytes(std::uint64_t) override {}
    std::unique_ptr<PageRecord> BeginPage(std::size_t page) override {
        if (case_.where == HostFails::AtBegin && page == case_.page) throw std::bad_alloc();
        return std::make_unique<Record>(*this, page);
    }
    bool StopRequested() override { return false; }

  private:
    class Record final : public PageRecord {
      public:
        Record(ThrowingHost& host, std::size_t page) : host_(host), page_(page) {}
        void End(const PageOutcome& outcome) override {
            if (host_.case_.where == HostFails::AtEnd && page_ == host_.case_.page) {
                throw std::bad_alloc();
            }
            host_.ended.push_back(page_);
            host_.endedOk.push_back(IsCleaned(outcome));
        }

      private:
        ThrowingHost& host_;
        std::size_t page_;
    };

    PassCase case_;
};

class PassOutOfMemory : public ::testing::TestWithParam<PassCase> {};

TEST_P(PassOutOfMemory, EndsThePassAsAStopAndSaysSo) {
    const testing::TempFolder folder;
    const testing::PageTree tree(folder.Path() / "site", kTree);
    tree.Plant();
    const SiteWalk walk = WalkPaths(SystemFileSystem(), {tree.Root()}, true, {});
    ASSERT_EQ(walk.Files.size(), kTree.size());
    ThrowingHost host(GetParam());
    PassSettings settings;
    settings.Workers = 1;  // the pages begin in order: those after the failure are never begun

    const PassOutcome outcome = RunPass(walk.Files, settings, SystemFileSystem(), host);

    ASSERT_TRUE(outcome.Failure.has_value());
    EXPECT_EQ(outcome.Failure->Code, OutOfMemoryError().Code);
    EXPECT_TRUE(outcome.Stopped);
    EXPECT_EQ(outcome.PagesEnded, host.ended.size());
    EXPECT_EQ(outcome.PagesFailed, 0u);
    const std::size_t failing = GetParam().page;
    for (std::size_t i = 0; i < host.ended.size(); ++i) {
        EXPECT_NE(host.ended[i], failing) << "a page whose end failed was told";
        EXPECT_TRUE(host.endedOk[i]);
    }
    if (GetParam().where == HostFails::AtBegin) {
        EXPECT_EQ(host.ended.size(), failing) << "the pages begun before it, and no other";
    } else {
        EXPECT_EQ(host.ended.size(), kTree.size() - 1) << "every other page is told";
    }
    // Every page begun was cleaned whole (one not begun is untouched), and
    // nothing of a run is left behind.
    EXPECT_EQ(tree.ExpectWhole(), GetParam().where == HostFails::AtBegin ? failing : kTree.size());
    EXPECT_EQ(tree.Strays(), std::vector<std::string>{});
}

const PassCase kPassCases[] = {
    {"FirstPageNotBegun", HostFails::AtBegin, 0},
    {"ThirdPageNotBegun", HostFails::AtBegin, 2},
    {"SecondPageNotEnded", HostFails::AtEnd, 1},
};
INSTANTIATE_TEST_SUITE_P(Where, PassOutOfMemory, ::testing::ValuesIn(kPassCases),
                         testing::CaseName{});

// The real file system, but the first flush of a folder, which a group's
// commit makes once its pages are swapped, wants memory it cannot have.
class FolderFlushOutOfMemory final : public testing::FaultyFileSystem {
  public:
    bool FlushFolder(const std::string& folder, SystemError& error) override {
        if (!asked_.exchange(true)) throw std::bad_alloc();
        return FaultyFileSystem::FlushFolder(folder, error);
    }

  private:
    std::atomic<bool> asked_ = false;
};

// The first group's commit fails while the workers stage the second: the
// pass waits for them before it lets go of their pages, which keep their old
// content, and begins no other.
TEST(PassOutOfMemoryInACommit, EndsThePassWithThePagesStagedMeanwhileUntouched) {
    const testing::TempFolder folder;
    const testing::PageTree tree(folder.Path() / "site", kTree);
    tree.Plant();
    const SiteWalk walk = WalkPaths(SystemFileSystem(), {tree.Root()}, true, {});
    ThrowingHost host({"none", HostFails::AtEnd, kTree.size()});
    PassSettings settings;
    settings.Workers = 2;
    settings.GroupLimits.Files = 2;
    FolderFlushOutOfMemory files;

    const PassOutcome outcome = RunPass(walk.Files, settings, files, host);

    ASSERT_TRUE(outcome.Failure.has_value());
    EXPECT_EQ(outcome.Failure->Code, OutOfMemoryError().Code);
    EXPECT_TRUE(outcome.Stopped);
    EXPECT_EQ(host.ended, std::vector<std::size_t>{}) << "no group was committed whole";
    EXPECT_LE(tree.ExpectWhole(), 2u) << "only the pages of the first group are swapped";
    EXPECT_EQ(tree.Strays(), std::vector<std::string>{});
}

// The real file system, but the first look-up of where a page lies, which
// the pass makes to plan its groups, wants memory it cannot have.
class PlanningOutOfMemory final : public testing::FaultyFileSystem {
  public:
    bool ResolveLinks(const std::string& path, std::string& resolved, SystemError& error) override {
        if (!asked_.exchange(true)) throw std::bad_alloc();
        return FaultyFileSystem::ResolveLinks(path, resolved, error);
    }

  private:
    std::atomic<bool> asked_ = false;
};

TEST(PassOutOfMemoryInTheConsole, IsToldAndFailsTheBatchAndWritesNoReport) {
    const testing::TempFolder folder;
    const testing::PageTree tree(folder.Path() / "site", kTree);
    tree.Plant();
    const std::string report = folder.File("clashes.tsv");
    testing::WriteBytes(report, "an earlier report\n");
    PlanningOutOfMemory files;

    const Batch batch = RunCli({"-r", "--clash-report", report, tree.Root()}, files);

    EXPECT_EQ(batch.status, 1);
    EXPECT_EQ(batch.out, std::vector<std::string>{}) << "no page was begun";
    EXPECT_EQ(batch.err,
              std::vector<std::string>{"tagclean-cli: " + FailureText(OutOfMemoryError())});
    EXPECT_EQ(testing::ReadBytes(report), "an earlier report\n")
        << "a report of the clashes of no page would pass for all of them";
    EXPECT_EQ(tree.ExpectWhole(), 0u);
    EXPECT_EQ(tree.Strays(), std::vector<std::string>{});
}

}  // namespace
}  // namespace tagclean
