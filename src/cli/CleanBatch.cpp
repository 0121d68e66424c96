#include "cli/CleanBatch.h"

#include <algorithm>
#include <numeric>
#include <thread>

#include "cli/BatchConsole.h"
#include "cli/BatchHost.h"
#include "cli/BatchPlan.h"
#include "cli/BatchRunner.h"
#include "cli/SiteWalk.h"
#include "engine/CleaningRun.h"
#include "engine/RunTexts.h"

namespace tagclean {
namespace {

constexpr int kUsageError = 2;

int UsageError(const std::string& message, const CliStreams& streams) {
    std::fprintf(streams.err, "tagclean-cli: %s\n%s", message.c_str(), kCliUsage);
    return kUsageError;
}

// The preview and the clash check need the engine to report each line and
// each stripped value, which it does not do yet: refuse them rather than
// clean files that the user only meant to look at.
const char* NotYetAvailable(const CliOptions& options) {
    if (options.diff) return "--diff";
    if (options.dryRun) return "--dry-run";
    if (options.failOnClash) return "--fail-on-clash";
    return nullptr;
}

unsigned Workers(const CliOptions& options) {
    if (options.jobs != 0) return options.jobs;
    return std::clamp(std::thread::hardware_concurrency(), 1u, kMostJobs);
}

FileReport CleanPage(const WalkedFile& file, const CliOptions& options, BatchConsole& console,
                     FileSystem& files) {
    FileReport report;
    BatchFileHost host({options.tag1, options.tag2}, console, file.size);
    if (file.found) {
        ReportMessages messages(report);
        // A fresh state for every page: one page's unfinished tag never reaches another.
        EngineState state;
        state.RemoveTags = options.remove;
        state.TagsChanged = true;
        report.ok = CleanFile(file.path, {state, host, files, messages});
    }
    host.Done();
    report.Add(FileReport::Stream::Out,
               std::string(ParseResultLead(report.ok)) + " " + file.path + "\n");
    if (!file.found) report.Add(FileReport::Stream::Err, file.path + ": File not found.\n");
    return report;
}

}  // namespace

int CleanBatch(const CliOptions& options, FileSystem& files, const CliStreams& streams) {
    if (const char* option = NotYetAvailable(options)) {
        return UsageError(std::string(option) + " is not available yet; nothing was changed",
                          streams);
    }
    const SiteWalk walk =
        WalkPaths(files, options.paths, options.recursive, options.includePatterns);
    if (!walk.usageError.empty()) return UsageError(walk.usageError, streams);
    for (const UnreadableFolder& folder : walk.unreadable) {
        std::fprintf(streams.err, "%s: %s\n", folder.path.c_str(),
                     FailureMessage(folder.error).c_str());
    }

    const std::uint64_t totalBytes =
        std::accumulate(walk.files.begin(), walk.files.end(), std::uint64_t{0},
                        [](std::uint64_t sum, const WalkedFile& file) { return sum + file.size; });
    BatchConsole console(streams.out, streams.err, streams.bar, walk.files.size(), totalBytes);
    bool allCleaned = walk.unreadable.empty();
    RunBatch(
        PlanUnits(files, walk.files), Workers(options),
        [&](std::size_t index) { return CleanPage(walk.files[index], options, console, files); },
        [&](std::size_t, const FileReport& report) {
            console.Tell(report);
            allCleaned = allCleaned && report.ok;
        });
    console.Finish();
    return allCleaned ? 0 : 1;
}

}  // namespace tagclean
