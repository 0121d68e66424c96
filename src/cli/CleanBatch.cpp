#include "cli/CleanBatch.h"

#include "batch/BatchPass.h"
#include "batch/BatchRunner.h"
#include "batch/IdentityLookup.h"
#include "batch/SiteWalk.h"
#include "cli/BatchConsole.h"
#include "cli/ClashReport.h"
#include "cli/CliName.h"
#include "cli/ConsoleBatchHost.h"
#include "cli/ExitStatus.h"
#include "cli/ReportPlace.h"
#include "engine/RunTexts.h"
#include "platform/Terminal.h"

namespace tagclean {
namespace {

struct ConsolePass {
    bool allDone = true;
    ClashIndex clashes;        // of every page of the batch
    bool clashesKnown = true;  // false when the pass could not keep them all
};

ConsolePass RunConsolePass(ConsoleTells tells, const SiteWalk& walk, const CliOptions& options,
                           FileSystem& files, const CliStreams& streams) {
    BatchConsole console(streams.out, streams.err, streams.bar, walk.files.size(),
                         TotalBytes(walk.files));
    const SpillPlace spill{streams.spillFolder.empty() ? nullptr : &files, streams.spillFolder, ""};
    ConsoleBatchHost host(console, walk.files, tells, spill);
    PassSettings settings;
    settings.kind = tells == ConsoleTells::Results ? PassKind::Clean : PassKind::Look;
    settings.tags.ActiveTag1 = options.tag1;
    settings.tags.ActiveTag2 = options.tag2;
    settings.tags.RemoveTags = options.remove;
    settings.workers = options.jobs != 0 ? options.jobs : DefaultWorkers();
    PassOutcome outcome = RunPass(walk.files, settings, files, host);
    console.Finish();
    if (outcome.failure) {
        std::fprintf(streams.err, "%s%s\n", kCliPrefix.data(),
                     FailureMessage(*outcome.failure).c_str());
    }
    return {!outcome.failure && outcome.pagesFailed == 0 && host.AllTold(),
            std::move(outcome.clashes), !outcome.failure};
}

// Tells the clashes of a pass on standard error and writes them to the
// report file, when there is one; answers whether there was a clash. A
// report that cannot be written is told and makes the batch fail.
bool TellClashes(ClashIndex&& index, const SiteWalk& walk, ClashReportFile* reportFile,
                 const CliOptions& options, FileSystem& files, const CliStreams& streams,
                 bool& reportWritten) {
    const NameClashes clashes = std::move(index).FindClashes(IdentityLookup(files));
    std::fputs(ClashesOnScreen(clashes, walk.files, options.clashReport).c_str(), streams.err);
    if (reportFile) {
        SystemError error;
        reportWritten = reportFile->Commit(clashes, walk.files, error);
        if (!reportWritten) {
            std::fprintf(streams.err, "%s%s: %s\n", kCliPrefix.data(), options.clashReport.c_str(),
                         FailureMessage(error).c_str());
        }
    }
    return !clashes.empty();
}

ConsoleTells PreviewTells(const CliOptions& options) {
    return options.diff ? ConsoleTells::Diffs : ConsoleTells::Summaries;
}

}  // namespace

int CleanBatch(const CliOptions& options, FileSystem& files, const CliStreams& streams) {
    const SiteWalk walk =
        WalkPaths(files, options.paths, options.recursive, options.includePatterns);
    if (!walk.usageError.empty()) return TellUsageError(streams.err, walk.usageError);
    std::unique_ptr<ClashReportFile> reportFile;
    if (!options.clashReport.empty()) {
        std::string reason =
            WhyNoReportAt(files, options.clashReport, walk.files, options.includePatterns);
        if (!reason.empty()) return TellUsageError(streams.err, reason);
        reportFile = ClashReportFile::Create(files, options.clashReport, reason);
        if (!reportFile) return TellUsageError(streams.err, reason);
    }
    for (const UnreadableFolder& folder : walk.unreadable) {
        std::fprintf(streams.err, "%.*s%s: %s\n", static_cast<int>(kCliPrefix.size()),
                     kCliPrefix.data(), folder.path.c_str(), FailureMessage(folder.error).c_str());
    }
    const bool allListed = walk.unreadable.empty();
    // A diff's lines end as the run would end them, which patch must get unchanged.
    if (options.diff) WriteBytesAsGiven(streams.out);
    bool reportWritten = true;

    if (options.failOnClash && !options.dryRun) {
        ConsolePass check = RunConsolePass(ConsoleTells::Nothing, walk, options, files, streams);
        // No clash can be ruled out: nothing is cleaned.
        if (!check.clashesKnown) return kExitFailed;
        if (TellClashes(std::move(check.clashes), walk, reportFile.get(), options, files, streams,
                        reportWritten)) {
            return kExitClashFound;
        }
        reportFile.reset();  // no clash: the report is written, and empty
    }
    ConsolePass pass =
        RunConsolePass(options.dryRun ? PreviewTells(options) : ConsoleTells::Results, walk,
                       options, files, streams);
    // A report of some of the clashes would pass for all of them: none is told.
    if (!pass.clashesKnown) return kExitFailed;
    // Once the pages are cleaned a clash is a warning; only a check run first may refuse.
    const bool clashed = TellClashes(std::move(pass.clashes), walk, reportFile.get(), options,
                                     files, streams, reportWritten);
    if (clashed && options.failOnClash && options.dryRun) return kExitClashFound;
    return allListed && pass.allDone && reportWritten ? kExitDone : kExitFailed;
}

}  // namespace tagclean
