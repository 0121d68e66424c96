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

ConsoleTells PreviewTells(const CliOptions& options) {
    return options.diff ? ConsoleTells::Diffs : ConsoleTells::Summaries;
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
        const ConsoleTells tells = step == RunStep::Look ? ConsoleTells::Nothing
                                   : options_.dryRun     ? PreviewTells(options_)
                                                         : ConsoleTells::Results;
        BatchConsole console(streams_.out, streams_.err, streams_.bar, pages.size(),
                             TotalBytes(pages));
        const SpillPlace spill{streams_.spillFolder.empty() ? nullptr : &files_,
                               streams_.spillFolder, ""};
        ConsoleBatchHost host(console, pages, tells, spill);
        PassOutcome outcome = RunPass(pages, settings, files_, host);
        console.Finish();
        if (outcome.failure) {
            std::fprintf(streams_.err, "%s%s\n", kCliPrefix.data(),
                         FailureText(*outcome.failure).c_str());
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
        std::fputs(ClashesOnScreen(clashes, pages_, options_.clashReport).c_str(), streams_.err);
        if (reportFile_) {
            SystemError error;
            reportWritten_ = reportFile_->Commit(clashes, pages_, error);
            if (!reportWritten_) {
                std::fprintf(streams_.err, "%s%s: %s\n", kCliPrefix.data(),
                             options_.clashReport.c_str(), FailureText(error).c_str());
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
                     kCliPrefix.data(), folder.path.c_str(), FailureText(folder.error).c_str());
    }
    // A diff's lines end as the run would end them, which patch must get unchanged.
    if (options.diff) WriteBytesAsGiven(streams.out);

    RunSettings settings;
    settings.tags.ActiveTag1 = options.tag1;
    settings.tags.ActiveTag2 = options.tag2;
    settings.tags.RemoveTags = options.remove;
    settings.workers = options.jobs;
    settings.decideFirst = options.failOnClash && !options.dryRun;
    settings.dryRun = options.dryRun;
    ConsoleRun console(walk.files, options, files, streams, std::move(reportFile));
    RunOutcome run = RunBatch(walk, settings, console, files);
    switch (run.end) {
        case RunEnd::Declined:
            return kExitClashFound;
        // No clash can be ruled out: nothing is cleaned.
        case RunEnd::LookFailed:
        case RunEnd::LookStopped:
        case RunEnd::Gone:
            return kExitFailed;
        case RunEnd::Passed:
            break;
    }
    // A report of some of the clashes would pass for all of them: none is told.
    if (run.pass.failure) return kExitFailed;
    // Once the pages are cleaned a clash is a warning; only a check run first may refuse.
    const bool clashed = console.TellClashes(run.clashes);
    if (clashed && options.failOnClash && options.dryRun) return kExitClashFound;
    const bool allDone = run.pass.pagesFailed == 0 && console.AllTold();
    return run.unlisted.empty() && allDone && console.ReportWritten() ? kExitDone : kExitFailed;
}

}  // namespace tagclean
