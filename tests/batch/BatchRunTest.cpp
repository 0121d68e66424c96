// The run that both front ends drive, at its decision points: what is asked,
// which passes run, and what a page holds once the run is over.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "batch/BatchRun.h"
#include "batch/BatchRunner.h"
#include "platform/OutOfMemory.h"
#include "support/CaseName.h"
#include "support/TempFolder.h"

namespace tagclean {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// Runs whole batches through RunBatch on two real pages in a temporary folder, with a scripted
// front end in place of a user. Each row of the table fixes the settings, what becomes of the
// first dry run and the answer to the question. The front end runs every pass it is given through
// RunPass and notes what it was asked. The test then compares the run's end, the order of passes,
// the question and the bytes left on disk. A last test hands over a walk without pages to check
// the worker count and the unlisted folders.
class QuietHost final : public BatchHost {
  public:
    explicit QuietHost(bool stop) : stop_(stop) {}
    void AddBytes(std::uint64_t) override {}
    std::unique_ptr<PageRecord> BeginPage(std::size_t) override {
        return std::make_unique<Record>();
    }
    bool StopRequested() override { return stop_; }

  private:
    struct Record final : PageRecord {
        void End(const PageOutcome&) override {}
    };
    bool stop_;
};

// What happens to the dry run first before it reaches the run.
enum class DryRunGoes { Whole, Failed, Stopped, Gone };

// A front end that runs each pass at once and remembers what it was asked.
class ScriptedFrontEnd final : public RunFrontEnd {
  public:
    ScriptedFrontEnd(DryRunGoes dryRunFirst, bool answer)
        : dryRunFirst_(dryRunFirst), answer_(answer) {}

    // The kind and worker count are noted before anything can end the call, so a front end that
    // goes away still shows the pass it was given. Each pass overwrites the worker count, so the
    // last one is what remains.
    std::optional<PassOutcome> Run(RunStep step, const std::vector<WalkedFile>& pages,
                                   const PassSettings& settings) override {
        passes.push_back(settings.Kind);
        workers = settings.Workers;
        // The step is tested rather than the kind, because a dry run after a decision has two
        // passes of kind DryRun and only the first follows the script.
        const bool inDryRunFirst = step == RunStep::DryRunFirst;
        if (inDryRunFirst && dryRunFirst_ == DryRunGoes::Gone) return std::nullopt;
        // A stopped look has a host that answers yes from its first question on; in every other
        // pass the host never asks for a stop.
        QuietHost host(inDryRunFirst && dryRunFirst_ == DryRunGoes::Stopped);
        PassOutcome outcome = RunPass(pages, settings, SystemFileSystem(), host);
        // The failure is put on after the pass has really run, so the run has to heed Failure even
        // when the pages were gone through.
        if (inDryRunFirst && dryRunFirst_ == DryRunGoes::Failed)
            outcome.Failure = OutOfMemoryError();
        return outcome;
    }
    bool GoOn(const PassOutcome& dryRun, const NameClashes& clashes) override {
        asked = true;
        pagesOfDryRun = dryRun.PagesEnded;
        clashesAsked = clashes.size();
        return answer_;
    }

    std::vector<PassKind> passes;
    unsigned workers = 0;
    bool asked = false;
    std::size_t pagesOfDryRun = 0;
    std::size_t clashesAsked = 0;

  private:
    DryRunGoes dryRunFirst_;
    bool answer_;
};

// The two texts differ in both the folder and the line ending, so a byte comparison tells a
// cleaned page from an untouched one.
const std::string kPicture = "<IMG SRC=\"pics/a.gif\">\n";
const std::string kCleanedPicture = "<IMG SRC=\"a.gif\">\r\n";

struct RunCase {
    const char* name;
    bool decideFirst;
    bool dryRun;
    DryRunGoes dryRunFirst;
    // Rows whose look fails, stops or loses its front end hold true here: if the run asked anyway,
    // it would be told to go on, and the expected passes would no longer match.
    bool answer;
    RunEnd end;
    std::vector<PassKind> passes;
    bool asked;
    bool cleaned;
};

const RunCase kRunCases[] = {
    {"AYesCleansAfterTheLook",
     true,
     false,
     DryRunGoes::Whole,
     true,
     RunEnd::Passed,
     {PassKind::DryRun, PassKind::Clean},
     true,
     true},
    {"ANoChangesNothing",
     true,
     false,
     DryRunGoes::Whole,
     false,
     RunEnd::Declined,
     {PassKind::DryRun},
     true,
     false},
    {"AFailedLookAsksNothing",
     true,
     false,
     DryRunGoes::Failed,
     true,
     RunEnd::DryRunFailed,
     {PassKind::DryRun},
     false,
     false},
    {"AStoppedLookAsksNothing",
     true,
     false,
     DryRunGoes::Stopped,
     true,
     RunEnd::DryRunStopped,
     {PassKind::DryRun},
     false,
     false},
    {"AFrontEndGoneInTheLookEndsTheRun",
     true,
     false,
     DryRunGoes::Gone,
     true,
     RunEnd::Gone,
     {PassKind::DryRun},
     false,
     false},
    {"WithoutADecisionThePagesAreCleanedAtOnce",
     false,
     false,
     DryRunGoes::Whole,
     false,
     RunEnd::Passed,
     {PassKind::Clean},
     false,
     true},
    {"ADryRunOnlyLooks",
     false,
     true,
     DryRunGoes::Whole,
     false,
     RunEnd::Passed,
     {PassKind::DryRun},
     false,
     false},
    {"ADryRunAfterADecisionStillOnlyLooks",
     true,
     true,
     DryRunGoes::Whole,
     true,
     RunEnd::Passed,
     {PassKind::DryRun, PassKind::DryRun},
     true,
     false},
};

class BatchRunTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(BatchRunTest, AsksAndPassesAsTheFrontEndDecides) {
    const RunCase& c = GetParam();
    TempFolder folder;
    // The same picture's name from two folders: one clash.
    for (const char* name : {"one/a.htm", "two/b.htm"}) {
        std::filesystem::create_directories((folder.Path() / name).parent_path());
        WriteBytes(folder.File(name), kPicture);
    }
    const SiteWalk walk = WalkPaths(SystemFileSystem(), {folder.Path().string()}, true, {});
    ASSERT_EQ(walk.Files.size(), 2u);
    RunSettings settings;
    settings.DecideFirst = c.decideFirst;
    settings.DryRun = c.dryRun;
    ScriptedFrontEnd frontEnd(c.dryRunFirst, c.answer);

    const RunOutcome run = RunBatch(walk, settings, frontEnd, SystemFileSystem());

    EXPECT_EQ(run.End, c.end);
    EXPECT_EQ(frontEnd.passes, c.passes);
    EXPECT_EQ(frontEnd.asked, c.asked);
    // Without a question both counts keep their initial zero, so they are compared only where GoOn
    // was called.
    if (c.asked) {
        EXPECT_EQ(frontEnd.pagesOfDryRun, 2u);
        EXPECT_EQ(frontEnd.clashesAsked, 1u);
    }
    if (c.end == RunEnd::Passed) {
        EXPECT_EQ(run.Pass.PagesEnded, 2u);
        EXPECT_EQ(run.Clashes.size(), 1u);
    }
    // The settings leave Workers alone here, so the number seen by the front end must come from
    // the default; every row runs at least one pass, which replaces the initial 0.
    EXPECT_EQ(frontEnd.workers, DefaultWorkers());
    // Rows that end early or only look must leave both pages byte for byte as written.
    for (const WalkedFile& page : walk.Files) {
        EXPECT_EQ(ReadBytes(page.Path), c.cleaned ? kCleanedPicture : kPicture) << page.Path;
    }
}

INSTANTIATE_TEST_SUITE_P(Decisions, BatchRunTest, ::testing::ValuesIn(kRunCases),
                         testing::CaseName());

TEST(BatchRunWorkers, TheFrontEndsNumberIsKeptAndTheUnlistedFoldersAreTold) {
    SiteWalk walk;
    walk.Unreadable.push_back({"/site/locked", {}});
    RunSettings settings;
    settings.Workers = 3;
    ScriptedFrontEnd frontEnd(DryRunGoes::Whole, true);

    const RunOutcome run = RunBatch(walk, settings, frontEnd, SystemFileSystem());

    EXPECT_EQ(frontEnd.workers, 3u);
    ASSERT_EQ(run.Unlisted.size(), 1u);
    EXPECT_EQ(run.Unlisted[0].Path, "/site/locked");
}

}  // namespace
}  // namespace tagclean
