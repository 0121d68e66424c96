#include "cli/CleanBatch.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <thread>

#include "cli/BatchConsole.h"
#include "cli/BatchHost.h"
#include "cli/BatchPlan.h"
#include "cli/BatchRunner.h"
#include "cli/IdentityLookup.h"
#include "cli/NameClashes.h"
#include "cli/PagePreview.h"
#include "cli/SiteWalk.h"
#include "engine/CleaningRun.h"
#include "engine/DurableGroup.h"
#include "engine/RunTexts.h"

namespace tagclean {
namespace {

constexpr int kUsageError = 2;
constexpr int kClashFound = 3;

int UsageError(const std::string& message, const CliStreams& streams) {
    std::fprintf(streams.err, "tagclean-cli: %s\n%s", message.c_str(), kCliTryHelp);
    return kUsageError;
}

unsigned Workers(const CliOptions& options) {
    if (options.jobs != 0) return options.jobs;
    return std::clamp(std::thread::hardware_concurrency(), 1u, kMostJobs);
}

// What a pass does with one page: clean it, preview it, or only look for
// the values it would strip.
enum class Pass { Clean, Preview, ClashCheck };

// One page's part in a pass: what is to be told of it, and for a cleaning its
// staged content until the group's swaps.
struct PageRun {
    FileReport report;
    std::optional<StagedPage> staged;
};

// Runs the pass over one page, its messages captured in `run.report`.
bool RunPass(Pass pass, const WalkedFile& file, const CliOptions& options,
             const CleaningContext& context, WhenDurable durable, PageRun& run) {
    if (pass == Pass::Clean) {
        run.staged = StageCleaning(file.path, context, durable);
        return run.staged.has_value();
    }
    PagePreview preview(options.diff);
    if (!PreviewFile(file.path, context, preview)) return false;
    if (pass == Pass::ClashCheck) return true;
    run.report.Add(FileReport::Stream::Out,
                   options.diff ? preview.Diff(file.path).text : preview.Summary(file.path));
    return true;
}

PageRun PassOverPage(Pass pass, const WalkedFile& file, const CliOptions& options,
                     WhenDurable durable, BatchConsole& console, FileSystem& files) {
    PageRun run;
    BatchFileHost host({options.tag1, options.tag2}, console, file.size);
    if (file.found) {
        ReportMessages messages(run.report);
        ClashRecorder recorder(file.path);
        // A fresh state for every page: one page's unfinished tag never reaches another.
        EngineState state;
        state.RemoveTags = options.remove;
        state.TagsChanged = true;
        run.report.ok =
            RunPass(pass, file, options, {state, host, files, messages, &recorder}, durable, run);
        run.report.stripped = recorder.TakeValues();
    }
    host.Done();
    return run;
}

// Puts the staged pages of one group in their places; a page counts as
// cleaned only when its swap is on the disk.
void SwapGroup(DurableGroup& group, std::vector<PageRun>& runs) {
    std::vector<ReportMessages> messages;  // one per staged page, alive through the swaps
    messages.reserve(runs.size());
    std::vector<GroupSwap> swaps;
    std::vector<PageRun*> staged;
    for (PageRun& run : runs) {
        if (!run.staged) continue;
        messages.emplace_back(run.report);
        swaps.push_back({std::move(*run.staged), &messages.back()});
        staged.push_back(&run);
    }
    group.SwapAll(swaps);
    for (std::size_t i = 0; i < staged.size(); ++i) staged[i]->report.ok = swaps[i].swapped;
}

// Adds what is told of a page once its fate is known.
void EndReport(Pass pass, const WalkedFile& file, FileReport& report) {
    if (pass == Pass::Clean) {
        report.Add(FileReport::Stream::Out,
                   std::string(ParseResultLead(report.ok)) + " " + file.path + "\n");
    }
    if (!file.found) report.Add(FileReport::Stream::Err, file.path + ": File not found.\n");
}

struct PassResult {
    bool allDone = true;
    std::vector<StrippedValue> stripped;  // in the order of the batch
};

PassResult RunPassOverBatch(Pass pass, const SiteWalk& walk, const CliOptions& options,
                            FileSystem& files, const CliStreams& streams) {
    const std::uint64_t totalBytes =
        std::accumulate(walk.files.begin(), walk.files.end(), std::uint64_t{0},
                        [](std::uint64_t sum, const WalkedFile& file) { return sum + file.size; });
    BatchConsole console(streams.out, streams.err, streams.bar, walk.files.size(), totalBytes);
    PassResult result;
    for (const BatchGroup& group : PlanGroups(files, walk.files, kGroupLimits)) {
        std::vector<std::string> pages;
        for (std::size_t i = group.first; i < group.first + group.count; ++i) {
            if (walk.files[i].found) pages.push_back(walk.files[i].path);
        }
        std::optional<DurableGroup> durable;
        if (pass == Pass::Clean) durable.emplace(files, pages);
        const WhenDurable durability = durable ? durable->Durability() : WhenDurable::Now;

        std::vector<PageRun> runs(group.count);
        RunSideBySide(group, Workers(options), [&](std::size_t index) {
            runs[index - group.first] =
                PassOverPage(pass, walk.files[index], options, durability, console, files);
        });
        if (durable) SwapGroup(*durable, runs);

        for (std::size_t i = 0; i < group.count; ++i) {
            FileReport& report = runs[i].report;
            EndReport(pass, walk.files[group.first + i], report);
            // The clash check only looks: its reasons are told by the pass that follows.
            if (pass != Pass::ClashCheck) console.Tell(report);
            result.allDone = result.allDone && report.ok;
            result.stripped.insert(result.stripped.end(),
                                   std::make_move_iterator(report.stripped.begin()),
                                   std::make_move_iterator(report.stripped.end()));
        }
    }
    console.Finish();
    return result;
}

// Tells the clashes among `stripped` on standard error; true when there was one.
bool TellClashes(const std::vector<StrippedValue>& stripped, FileSystem& files,
                 const CliStreams& streams) {
    const std::vector<NameClash> clashes = FindNameClashes(stripped, IdentityLookup(files));
    // Clash by clash: the report of a large site runs to many megabytes.
    for (const NameClash& clash : clashes) std::fputs(NameClashReport(clash).c_str(), streams.err);
    return !clashes.empty();
}

}  // namespace

int CleanBatch(const CliOptions& options, FileSystem& files, const CliStreams& streams) {
    const SiteWalk walk =
        WalkPaths(files, options.paths, options.recursive, options.includePatterns);
    if (!walk.usageError.empty()) return UsageError(walk.usageError, streams);
    for (const UnreadableFolder& folder : walk.unreadable) {
        std::fprintf(streams.err, "%s: %s\n", folder.path.c_str(),
                     FailureMessage(folder.error).c_str());
    }
    const bool allListed = walk.unreadable.empty();

    if (options.failOnClash && !options.dryRun) {
        const PassResult check = RunPassOverBatch(Pass::ClashCheck, walk, options, files, streams);
        if (TellClashes(check.stripped, files, streams)) return kClashFound;
    }
    const PassResult pass = RunPassOverBatch(options.dryRun ? Pass::Preview : Pass::Clean, walk,
                                             options, files, streams);
    // Once the pages are cleaned a clash is a warning; only a check run first may refuse.
    if (TellClashes(pass.stripped, files, streams) && options.failOnClash && options.dryRun) {
        return kClashFound;
    }
    return allListed && pass.allDone ? 0 : 1;
}

}  // namespace tagclean
