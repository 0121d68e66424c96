#include "cli/CleanBatch.h"

#include "batch/BatchRun.h"
#include "batch/SiteWalk.h"
#include "cli/BatchConsole.h"
#include "cli/ClashReport.h"
#include "cli/CliName.h"
#include "cli/ConsoleBatchHost.h"
#include "cli/ExitStatus.h"
#include "cli/ReportPlace.h"
#include "platform/Terminal.h"

namespace tagclean {
namespace {

ConsoleTells DryRunTells(const CliOptions& options) {
    return options.Diff ? ConsoleTells::Diffs : ConsoleTells::Summaries;
}

// The console as the front end of a run: each pass drawn and told on its
// streams, and a check run first (--fail-on-clash) that goes on only
// without a clash.
class ConsoleRun final : public RunFrontEnd {
  public:
    ConsoleRun(const std::vector<WalkedFile>& pages, const CliOptions& options, FileSystem& files,
               const CliStreams& streams, std::unique_ptr<ClashReportFile> reportFile)
        : pages_(pages),
          options_(options),
          files_(files),
          streams_(streams),
          reportFile_(std::move(reportFile)) {}

    std::optional<PassOutcome> Run(RunStep step, const std::vector<WalkedFile>& pages,
                                   const PassSettings& settings) override {
        const ConsoleTells tells = step == RunStep::DryRunFirst ? ConsoleTells::Nothing
                                   : options_.DryRun            ? DryRunTells(options_)
                                                                : ConsoleTells::Results;
        BatchConsole console(streams_.Out, streams_.Err, streams_.Bar, pages.size(),
                             TotalBytes(pages));
        const SpillPlace spill{streams_.SpillFolder.empty() ? nullptr : &files_,
                               streams_.SpillFolder, ""};
        ConsoleBatchHost host(console, pages, tells, spill);
        PassOutcome outcome = RunPass(pages, settings, files_, host);
        console.Finish();
        if (outcome.Failure) {
            std::fprintf(streams_.Err, "%s%s\n", kCliPrefix.data(),
                         FailureText(*outcome.Failure).c_str());
        }
        allTold_ = host.AllTold();
        return outcome;
    }

    bool GoOn(const PassOutcome&, const NameClashes& clashes) override {
        if (TellClashes(clashes)) return false;
        reportFile_.reset();  // no clash: the report is written, and empty
        return true;
    }

    // Tells the clashes of a pass on standard error and writes them to the
    // report file, when there is one; answers whether there was a clash. A
    // report that cannot be written is told and makes the batch fail.
    bool TellClashes(const NameClashes& clashes) {
        std::fputs(ClashesOnScreen(clashes, pages_, options_.ClashReport).c_str(), streams_.Err);
        if (reportFile_) {
            SystemError error;
            reportWritten_ = reportFile_->Commit(clashes, pages_, error);
            if (!reportWritten_) {
                std::fprintf(streams_.Err, "%s%s: %s\n", kCliPrefix.data(),
                             options_.ClashReport.c_str(), FailureText(error).c_str());
            }
        }
        return !clashes.empty();
    }

    // False once a page of the last pass failed or could not be told whole.
    bool AllTold() const { return allTold_; }
    bool ReportWritten() const { return reportWritten_; }

  private:
    const std::vector<WalkedFile>& pages_;
    const CliOptions& options_;
    FileSystem& files_;
    const CliStreams& streams_;
    std::unique_ptr<ClashReportFile> reportFile_;
    bool allTold_ = true;
    bool reportWritten_ = true;
};

}  // namespace

int CleanBatch(const CliOptions& options, FileSystem& files, const CliStreams& streams) {
    const SiteWalk walk =
        WalkPaths(files, options.Paths, options.Recursive, options.IncludePatterns);
    if (!walk.FolderNotWalked.empty()) {
        return TellUsageError(
            streams.Err, walk.FolderNotWalked + " is a folder: add -r to clean the files below it");
    }
    std::unique_ptr<ClashReportFile> reportFile;
    if (!options.ClashReport.empty()) {
        std::string reason =
            WhyNoReportAt(files, options.ClashReport, walk.Files, options.IncludePatterns);
        if (!reason.empty()) return TellUsageError(streams.Err, reason);
        reportFile = ClashReportFile::Create(files, options.ClashReport, reason);
        if (!reportFile) return TellUsageError(streams.Err, reason);
    }
    for (const UnreadableFolder& folder : walk.Unreadable) {
        std::fprintf(streams.Err, "%.*s%s: %s\n", static_cast<int>(kCliPrefix.size()),
                     kCliPrefix.data(), folder.Path.c_str(), FailureText(folder.Error).c_str());
    }
    // A diff's lines end as the run would end them, which patch must get unchanged.
    if (options.Diff) WriteBytesAsGiven(streams.Out);

    RunSettings settings;
    settings.Tags.ActiveTag1 = options.Tag1;
    settings.Tags.ActiveTag2 = options.Tag2;
    settings.Tags.RemoveTags = options.Remove;
    settings.Workers = options.Jobs;
    settings.DecideFirst = options.FailOnClash && !options.DryRun;
    settings.DryRun = options.DryRun;
    ConsoleRun console(walk.Files, options, files, streams, std::move(reportFile));
    RunOutcome run = RunBatch(walk, settings, console, files);
    switch (run.End) {
        case RunEnd::Declined:
            return kExitClashFound;
        // No clash can be ruled out: nothing is cleaned.
        case RunEnd::DryRunFailed:
        case RunEnd::DryRunStopped:
        case RunEnd::Gone:
            return kExitFailed;
        case RunEnd::Passed:
            break;
    }
    // A report of some of the clashes would pass for all of them: none is told.
    if (run.Pass.Failure) return kExitFailed;
    // Once the pages are cleaned a clash is a warning; only a check run first may refuse.
    const bool clashed = console.TellClashes(run.Clashes);
    if (clashed && options.FailOnClash && options.DryRun) return kExitClashFound;
    const bool allDone = run.Pass.PagesFailed == 0 && console.AllTold();
    return run.Unlisted.empty() && allDone && console.ReportWritten() ? kExitDone : kExitFailed;
}

}  // namespace tagclean
