#include "batch/BatchPass.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "batch/BatchPlan.h"
#include "batch/BatchRunner.h"
#include "engine/DurableGroup.h"
#include "platform/OutOfMemory.h"

namespace tagclean {
namespace {

// The fewest bytes that a page tells the batch host of at once, but for its
// last: a bar has no use for finer steps.
constexpr std::uint64_t kProgressStep = 64 * 1024;

// The progress of one page, told to the batch as bytes of its walked size.
class PageProgress final : public ProgressObserver {
  public:
    PageProgress(BatchHost& host, std::uint64_t pageSize) : host_(host), pageSize_(pageSize) {}

    std::uint64_t BytesDone(std::uint64_t done, std::uint64_t) override {
        const std::uint64_t reached = std::min(done, pageSize_);
        if (reached > counted_) {
            host_.AddBytes(reached - counted_);
            counted_ = reached;
        }
        // Told in steps, not per line: the host may take a lock and draw.
        return counted_ + kProgressStep;
    }

    // The page is done, whether it was cleaned or not: its bytes are all counted.
    void Finish() {
        if (pageSize_ > counted_) host_.AddBytes(pageSize_ - counted_);
        counted_ = pageSize_;
    }

  private:
    BatchHost& host_;
    std::uint64_t pageSize_;
    std::uint64_t counted_ = 0;
};

class UnreadLines final : public DryRunLines {
  public:
    void OnLine(std::string_view, std::string_view, std::string_view) override {}
};

// What a pass keeps of one page of a group until the group is committed.
struct BegunPage {
    std::unique_ptr<PageRecord> Record;  // null for a page not begun
    PageOutcome Outcome;                 // once begun: as its run answered, then its commit
};

// Everything a pass shares among the pages of a group.
struct GroupWork {
    const std::vector<WalkedFile>& Pages;
    const BatchPlan& Plan;
    const PassSettings& Settings;
    FileSystem& Files;
    BatchHost& Host;
    DurableGroup* Group;  // null in a dry run
    std::size_t FirstPage;
};

PageOutcome CleanOrDryRun(const GroupWork& work, std::size_t page, PageRecord& record,
                          ClashIndex& clashes, PageProgress& progress) {
    const WalkedFile& file = work.Pages[page];
    if (const auto left = work.Plan.LeftAlone.find(page); left != work.Plan.LeftAlone.end()) {
        return left->second;
    }
    ClashRecorder recorder(clashes, file.Path, page);
    EngineState state = work.Settings.Tags;
    state.Scan = {};
    const CleaningContext context{state, progress, work.Files, &recorder};
    if (work.Group != nullptr) return work.Group->Stage(page - work.FirstPage, context);
    UnreadLines unread;
    DryRunLines* lines = record.Lines();
    return DryRunFile(file.Path, context, lines != nullptr ? *lines : unread);
}

PageOutcome RunPage(const GroupWork& work, std::size_t page, PageRecord& record,
                    ClashIndex& clashes) {
    PageProgress progress(work.Host, work.Pages[page].Size);
    PageOutcome outcome = Cleaned{};
    try {
        outcome = CleanOrDryRun(work, page, record, clashes, progress);
    } catch (const std::exception&) {
        // What the pass keeps of a page beside its run (its tags, its folder
        // in the clash index, its outcome) had no room: the page fails as a
        // run that wants memory does. The run has cleared up what it made,
        // or made nothing yet.
        outcome = OutOfMemoryError();
    }
    progress.Finish();
    return outcome;
}

std::vector<PagePath> PathsOf(const BatchPlan& plan, const BatchGroup& group) {
    std::vector<PagePath> paths;
    paths.reserve(group.Count);
    for (std::size_t page = group.First; page < group.First + group.Count; ++page) {
        paths.push_back({plan.OnDisk[page]});
    }
    return paths;
}

// One group of a pass, from its first page begun to its last page ended. It
// stays where it is made: its work points at its durable group.
struct PassGroup {
    explicit PassGroup(const BatchGroup& range) : Pages(range), Begun(range.Count) {}

    BatchGroup Pages;
    std::optional<DurableGroup> Durable;  // none in a dry run
    std::optional<GroupWork> Work;
    std::vector<BegunPage> Begun;  // by page of the group
};

// One pass over the pages, on one pool of workers: while a group commits
// (on the pass's own thread, which waits on the disk), the workers stage the
// next, so at most two groups are held at once. What the pass cannot hold
// for itself (a page's record, the merged clashes) stops it as a stop does,
// from any worker, and is its failure.
class PassRunner {
  public:
    PassRunner(const std::vector<WalkedFile>& pages, const PassSettings& settings,
               FileSystem& files, BatchHost& host)
        : pages_(pages),
          settings_(settings),
          files_(files),
          host_(host),
          workers_(std::clamp(settings.Workers, 1u, kMostWorkers)) {}

    PassOutcome Run() noexcept {
        try {
            clashesOfWorker_.resize(workers_);
            const BatchPlan plan =
                PlanGroups(files_, pages_, settings_.GroupLimits,
                           settings_.Kind == PassKind::Clean ? PlanFor::Cleaning : PlanFor::DryRun);
            RunGroups(plan);
            for (ClashIndex& clashes : clashesOfWorker_) outcome_.Clashes.Merge(std::move(clashes));
        } catch (...) {
            Lose();
        }
        outcome_.Stopped = outcome_.PagesEnded < pages_.size();
        if (lost_) outcome_.Failure = OutOfMemoryError();
        return std::move(outcome_);
    }

  private:
    void RunGroups(const BatchPlan& plan);
    std::unique_ptr<PassGroup> MakeGroup(const BatchPlan& plan, const BatchGroup& range);
    void RunPageOf(PassGroup& group, unsigned worker, std::size_t page) noexcept;
    void CommitAndEnd(PassGroup& group);
    void EndPages(std::vector<BegunPage>& begun);
    void Lose() {
        lost_ = true;
        stop_ = true;
    }

    const std::vector<WalkedFile>& pages_;
    const PassSettings& settings_;
    FileSystem& files_;
    BatchHost& host_;
    const unsigned workers_;
    // One index per worker, filled without a lock and merged at the end.
    std::vector<ClashIndex> clashesOfWorker_;
    std::atomic<bool> stop_ = false;
    std::atomic<bool> lost_ = false;
    PassOutcome outcome_;
};

void PassRunner::RunGroups(const BatchPlan& plan) {
    if (plan.Groups.empty()) return;
    std::unique_ptr<PassGroup> staged;  // its pages all run, its commit to come
    std::unique_ptr<PassGroup> next;    // its pages given to the workers
    const auto largest = std::ranges::max(plan.Groups, {}, &BatchGroup::Count);
    // Made after the groups, so that it has finished with them before they go.
    WorkerPool pool(ThreadsFor(largest.Count, workers_));
    try {
        for (const BatchGroup& range : plan.Groups) {
            pool.Wait();
            if (stop_) break;
            next = MakeGroup(plan, range);
            PassGroup& running = *next;
            pool.Start(range, [this, &running](unsigned worker, std::size_t page) noexcept {
                RunPageOf(running, worker, page);
            });
            if (staged) CommitAndEnd(*staged);
            staged = std::move(next);
        }
        pool.Wait();
        if (staged) CommitAndEnd(*staged);
    } catch (...) {
        // No further page is begun, not even of the group the workers run:
        // the pool finishes it before the groups go, and the pages begun keep
        // their old content, since their group is never committed.
        Lose();
        throw;
    }
}

std::unique_ptr<PassGroup> PassRunner::MakeGroup(const BatchPlan& plan, const BatchGroup& range) {
    auto group = std::make_unique<PassGroup>(range);
    if (settings_.Kind == PassKind::Clean) {
        group->Durable.emplace(files_, PathsOf(plan, range));
    }
    DurableGroup* const durable = group->Durable ? &*group->Durable : nullptr;
    group->Work.emplace(GroupWork{pages_, plan, settings_, files_, host_, durable, range.First});
    return group;
}

void PassRunner::RunPageOf(PassGroup& group, unsigned worker, std::size_t page) noexcept {
    BegunPage& slot = group.Begun[page - group.Pages.First];
    try {
        if (stop_ || host_.StopRequested()) {
            stop_ = true;
            return;
        }
        slot.Record = host_.BeginPage(page);
        slot.Outcome = RunPage(*group.Work, page, *slot.Record, clashesOfWorker_[worker]);
    } catch (...) {
        // Its record, or its outcome, had no room: a record begun still ends
        // as failed, and the pass says so.
        slot.Outcome = OutOfMemoryError();
        Lose();
    }
}

void PassRunner::CommitAndEnd(PassGroup& group) {
    if (group.Durable) {
        std::vector<std::optional<SystemError>> failures = group.Durable->Commit();
        for (std::size_t i = 0; i < group.Begun.size(); ++i) {
            if (failures[i]) group.Begun[i].Outcome = std::move(*failures[i]);
        }
    }
    EndPages(group.Begun);
}

void PassRunner::EndPages(std::vector<BegunPage>& begun) {
    for (BegunPage& page : begun) {
        if (!page.Record) continue;
        try {
            page.Record->End(page.Outcome);
        } catch (...) {
            Lose();  // its end is not told, and the pass says so
            continue;
        }
        ++outcome_.PagesEnded;
        if (!IsCleaned(page.Outcome)) ++outcome_.PagesFailed;
    }
}

}  // namespace

PassOutcome RunPass(const std::vector<WalkedFile>& pages, const PassSettings& settings,
                    FileSystem& files, BatchHost& host) {
    return PassRunner(pages, settings, files, host).Run();
}

}  // namespace tagclean
