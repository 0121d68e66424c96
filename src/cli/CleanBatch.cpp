#include "cli/CleanBatch.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <thread>

#include "cli/BatchConsole.h"
#include "cli/BatchHost.h"
#include "cli/BatchPlan.h"
#include "cli/BatchRunner.h"
#include "cli/ClashIndex.h"
#include "cli/ClashReport.h"
#include "cli/IdentityLookup.h"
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

// Runs the pass over one page, its messages captured in `report`.
bool RunPass(Pass pass, const WalkedFile& file, const CliOptions& options,
             const CleaningContext& context, DurableGroup* group, std::size_t pageInGroup,
             FileReport& report) {
    if (pass == Pass::Clean) return group->Stage(pageInGroup, context);
    PagePreview preview(options.diff);
    if (!PreviewFile(file.path, context, preview)) return false;
    if (pass == Pass::ClashCheck) return true;
    if (!options.diff) {
        report.Add(FileReport::Stream::Out, preview.Summary(file.path));
        return true;
    }
    PageDiff diff = preview.Diff(file.path);
    report.Add(FileReport::Stream::Out, std::move(diff.head), std::move(diff.hunks));
    return true;
}

// Where one page of a pass stands in the batch and in its group.
struct PageSlot {
    std::size_t inBatch;
    std::size_t inGroup;
};

FileReport PassOverPage(Pass pass, const SiteWalk& walk, PageSlot slot, const CliOptions& options,
                        DurableGroup* group, ClashIndex& clashes, BatchConsole& console,
                        FileSystem& files) {
    const WalkedFile& file = walk.files[slot.inBatch];
    FileReport report;
    BatchFileHost host({options.tag1, options.tag2}, console, file.size);
    if (file.found) {
        ReportMessages messages(report);
        ClashRecorder recorder(clashes, file.path, slot.inBatch);
        // A fresh state for every page: one page's unfinished tag never reaches another.
        EngineState state;
        state.RemoveTags = options.remove;
        state.TagsChanged = true;
        report.ok = RunPass(pass, file, options, {state, host, files, messages, &recorder}, group,
                            slot.inGroup, report);
    }
    host.Done();
    return report;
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
    ClashIndex clashes;  // of every page of the batch
};

PassResult RunPassOverBatch(Pass pass, const SiteWalk& walk, const CliOptions& options,
                            FileSystem& files, const CliStreams& streams) {
    const std::uint64_t totalBytes =
        std::accumulate(walk.files.begin(), walk.files.end(), std::uint64_t{0},
                        [](std::uint64_t sum, const WalkedFile& file) { return sum + file.size; });
    BatchConsole console(streams.out, streams.err, streams.bar, walk.files.size(), totalBytes);
    const unsigned workers = Workers(options);
    // One index per worker, filled without a lock and merged at the end.
    std::vector<ClashIndex> clashesOfWorker(workers);
    PassResult result;
    for (const BatchGroup& batchGroup : PlanGroups(files, walk.files, kGroupLimits)) {
        std::optional<DurableGroup> group;
        if (pass == Pass::Clean) {
            std::vector<std::string> pages;
            for (std::size_t i = 0; i < batchGroup.count; ++i) {
                pages.push_back(walk.files[batchGroup.first + i].path);
            }
            group.emplace(files, std::move(pages));
        }
        std::vector<FileReport> reports(batchGroup.count);
        RunSideBySide(batchGroup, workers, [&](unsigned worker, std::size_t index) {
            const PageSlot slot{index, index - batchGroup.first};
            reports[slot.inGroup] =
                PassOverPage(pass, walk, slot, options, group ? &*group : nullptr,
                             clashesOfWorker[worker], console, files);
        });
        if (group) {
            std::vector<ReportMessages> messages(reports.begin(), reports.end());
            const std::vector<bool> swapped =
                group->Commit([&](std::size_t page) -> Messages& { return messages[page]; });
            for (std::size_t i = 0; i < reports.size(); ++i) reports[i].ok = swapped[i];
        }
        for (std::size_t i = 0; i < batchGroup.count; ++i) {
            EndReport(pass, walk.files[batchGroup.first + i], reports[i]);
            // The clash check only looks: its reasons are told by the pass that follows.
            if (pass != Pass::ClashCheck) console.Tell(reports[i]);
            result.allDone = result.allDone && reports[i].ok;
        }
    }
    console.Finish();
    for (ClashIndex& clashes : clashesOfWorker) result.clashes.Merge(std::move(clashes));
    return result;
}

// Tells the clashes of a pass on standard error and writes them to the
// report file, when there is one; answers whether there was a clash. A
// report that cannot be written is told and makes the batch fail.
bool TellClashes(const PassResult& pass, const SiteWalk& walk, ClashReportFile* reportFile,
                 const CliOptions& options, FileSystem& files, const CliStreams& streams,
                 bool& reportWritten) {
    const std::vector<NameClash> clashes = pass.clashes.FindClashes(IdentityLookup(files));
    std::fputs(ClashesOnScreen(clashes, walk.files, options.clashReport).c_str(), streams.err);
    if (reportFile) {
        SystemError error;
        reportWritten = reportFile->Commit(clashes, walk.files, error);
        if (!reportWritten) {
            std::fprintf(streams.err, "tagclean-cli: %s: %s\n", options.clashReport.c_str(),
                         FailureMessage(error).c_str());
        }
    }
    return !clashes.empty();
}

}  // namespace

int CleanBatch(const CliOptions& options, FileSystem& files, const CliStreams& streams) {
    const SiteWalk walk =
        WalkPaths(files, options.paths, options.recursive, options.includePatterns);
    if (!walk.usageError.empty()) return UsageError(walk.usageError, streams);
    std::unique_ptr<ClashReportFile> reportFile;
    if (!options.clashReport.empty()) {
        std::string reason;
        reportFile = ClashReportFile::Create(files, options.clashReport, reason);
        if (!reportFile) return UsageError(reason, streams);
    }
    for (const UnreadableFolder& folder : walk.unreadable) {
        std::fprintf(streams.err, "%s: %s\n", folder.path.c_str(),
                     FailureMessage(folder.error).c_str());
    }
    const bool allListed = walk.unreadable.empty();
    bool reportWritten = true;

    if (options.failOnClash && !options.dryRun) {
        const PassResult check = RunPassOverBatch(Pass::ClashCheck, walk, options, files, streams);
        if (TellClashes(check, walk, reportFile.get(), options, files, streams, reportWritten)) {
            return kClashFound;
        }
        reportFile.reset();  // no clash: the report is written, and empty
    }
    const PassResult pass = RunPassOverBatch(options.dryRun ? Pass::Preview : Pass::Clean, walk,
                                             options, files, streams);
    // Once the pages are cleaned a clash is a warning; only a check run first may refuse.
    const bool clashed =
        TellClashes(pass, walk, reportFile.get(), options, files, streams, reportWritten);
    if (clashed && options.failOnClash && options.dryRun) return kClashFound;
    return allListed && pass.allDone && reportWritten ? 0 : 1;
}

}  // namespace tagclean
