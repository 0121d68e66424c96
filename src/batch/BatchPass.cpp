#include "batch/BatchPass.h"

#include <algorithm>
#include <atomic>
#include <optional>

#include "batch/BatchPlan.h"
#include "batch/BatchRunner.h"
#include "engine/DurableGroup.h"

namespace tagclean {
namespace {

// The fewest bytes that a page tells the batch host of at once, but for its
// last: a bar has no use for finer steps.
constexpr std::uint64_t kProgressStep = 64 * 1024;

// The cleaning host of one page: its tags come with its state, and its share
// done is told to the batch as bytes.
class PageProgress final : public CleaningHost {
  public:
    PageProgress(BatchHost& host, std::uint64_t pageSize) : host_(host), pageSize_(pageSize) {}

    void SetCommandsEnabled(bool) override {}
    void SetBusy(bool) override {}
    // Never asked: the page's state holds its tags already.
    TagTexts GetTagTexts() override { return {}; }
    void ShowProgress(float percent) override {
        const double share = std::clamp(static_cast<double>(percent), 0.0, 100.0) / 100.0;
        const auto reached = static_cast<std::uint64_t>(share * static_cast<double>(pageSize_));
        // Told in steps, not per line: the host may take a lock and draw.
        if (reached < counted_ + kProgressStep) return;
        host_.AddBytes(reached - counted_);
        counted_ = reached;
    }
    void EndProgress() override {}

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

class UnreadLines final : public PreviewLines {
  public:
    void OnLine(std::string_view, std::string_view, std::string_view) override {}
};

// What a pass keeps of one page of a group until the group is committed.
struct BegunPage {
    std::unique_ptr<PageRecord> record;  // null for a page not begun
    bool ok = false;
};

// Everything a pass shares among the pages of a group.
struct GroupWork {
    const std::vector<WalkedFile>& pages;
    const BatchPlan& plan;
    const PassSettings& settings;
    FileSystem& files;
    BatchHost& host;
    DurableGroup* group;  // null in a look pass
    std::size_t firstPage;
};

bool RunPage(const GroupWork& work, std::size_t page, PageRecord& record, ClashIndex& clashes) {
    const WalkedFile& file = work.pages[page];
    PageProgress progress(work.host, file.size);
    bool ok = false;
    if (const auto refused = work.plan.refusals.find(page); refused != work.plan.refusals.end()) {
        ShowRefusal(record, refused->second);
    } else {
        ClashRecorder recorder(clashes, file.path, page);
        EngineState state = work.settings.tags;
        state.Scan = {};
        state.TagsChanged = false;
        const CleaningContext context{state, progress, work.files, record, &recorder};
        if (work.group != nullptr) {
            ok = work.group->Stage(page - work.firstPage, context);
        } else {
            UnreadLines unread;
            PreviewLines* lines = record.Lines();
            ok = PreviewFile(file.path, context, lines != nullptr ? *lines : unread);
        }
    }
    progress.Finish();
    return ok;
}

std::vector<PagePath> PathsOf(const std::vector<WalkedFile>& pages, const BatchPlan& plan,
                              const BatchGroup& group) {
    std::vector<PagePath> paths;
    paths.reserve(group.count);
    for (std::size_t page = group.first; page < group.first + group.count; ++page) {
        paths.push_back({pages[page].path, plan.onDisk[page]});
    }
    return paths;
}

}  // namespace

PassOutcome RunPass(const std::vector<WalkedFile>& pages, const PassSettings& settings,
                    FileSystem& files, BatchHost& host) {
    const unsigned workers = std::clamp(settings.workers, 1u, kMostWorkers);
    // One index per worker, filled without a lock and merged at the end.
    std::vector<ClashIndex> clashesOfWorker(workers);
    std::atomic<bool> stop = false;
    PassOutcome outcome;
    const BatchPlan plan = PlanGroups(files, pages, kGroupLimits);
    for (const BatchGroup& batchGroup : plan.groups) {
        if (stop) break;
        std::optional<DurableGroup> group;
        if (settings.kind == PassKind::Clean) {
            group.emplace(
                files, PathsOf(pages, plan, batchGroup),
                std::span(plan.temporaryKeys).subspan(batchGroup.first, batchGroup.count));
        }
        DurableGroup* const durable = group ? &*group : nullptr;
        const GroupWork work{pages, plan, settings, files, host, durable, batchGroup.first};
        std::vector<BegunPage> begun(batchGroup.count);
        RunSideBySide(batchGroup, workers, [&](unsigned worker, std::size_t page) {
            if (stop || host.StopRequested()) {
                stop = true;
                return;
            }
            BegunPage& slot = begun[page - batchGroup.first];
            slot.record = host.BeginPage(page);
            slot.ok = RunPage(work, page, *slot.record, clashesOfWorker[worker]);
        });
        if (group) {
            const std::vector<bool> swapped =
                group->Commit([&](std::size_t page) -> Messages& { return *begun[page].record; });
            for (std::size_t i = 0; i < begun.size(); ++i) begun[i].ok = swapped[i];
        }
        for (BegunPage& page : begun) {
            if (!page.record) continue;
            page.record->End(page.ok);
            ++outcome.pagesEnded;
            if (!page.ok) ++outcome.pagesFailed;
        }
    }
    outcome.stopped = outcome.pagesEnded < pages.size();
    for (ClashIndex& clashes : clashesOfWorker) outcome.clashes.Merge(std::move(clashes));
    return outcome;
}

}  // namespace tagclean
