/*
 * Drives a run as a sequence of early exits: an optional dry run and decision, then the pass
 * itself. The front end executes both passes, while this code builds their settings, judges their
 * outcomes and turns the clash index of each into name clashes. Every exit goes through one
 * helper, so the folders that could not be listed are reported however the run ends.
 */
#include "batch/BatchRun.h"

#include "batch/BatchRunner.h"

namespace tagclean {
namespace {

// The lookups hold `files` by reference, so they must not outlive it.
DiskLookups OnDisk(FileSystem& files) {
    return {[&files](const std::string& folder) { return files.FolderExists(folder); },
            [&files](const std::string& path) -> std::optional<FileIdentity> {
                FileIdentity identity;
                SystemError ignored;  // A picture that is not there is no file to share.
                if (!files.Identity(path, identity, ignored)) return std::nullopt;
                return identity;
            }};
}

unsigned WorkersOf(const RunSettings& run) {
    return run.Workers != 0 ? run.Workers : DefaultWorkers();
}

PassSettings PassOf(PassKind kind, const RunSettings& run) {
    PassSettings settings;
    settings.Kind = kind;
    settings.Tags = run.Tags;
    settings.Workers = WorkersOf(run);
    return settings;
}

// Without a `pass`, as for Gone and Declined, the outcome shows zero pages ended and failed.
RunOutcome Ended(RunEnd end, const SiteWalk& walk, PassOutcome pass = {}) {
    RunOutcome outcome;
    outcome.End = end;
    outcome.Pass = std::move(pass);
    outcome.Unlisted = walk.Unreadable;
    return outcome;
}

}  // namespace

RunOutcome RunBatch(const SiteWalk& walk, const RunSettings& settings, RunFrontEnd& frontEnd,
                    FileSystem& files) {
    if (settings.DecideFirst) {
        std::optional<PassOutcome> dryRun =
            frontEnd.Run(RunStep::DryRunFirst, walk.Files, PassOf(PassKind::DryRun, settings));
        if (!dryRun) return Ended(RunEnd::Gone, walk);
        // Tested before Stopped because a pass that runs out of memory also stops: failing after 3
        // of 10 pages sets both, and would otherwise be told as a plain stop.
        if (dryRun->Failure) return Ended(RunEnd::DryRunFailed, walk, std::move(*dryRun));
        if (dryRun->Stopped) return Ended(RunEnd::DryRunStopped, walk, std::move(*dryRun));
        // Called on an rvalue, so `GoOn` should take the clashes from its second argument, not
        // from `dryRun->Clashes`.
        const NameClashes clashes =
            std::move(dryRun->Clashes).FindClashes(OnDisk(files), WorkersOf(settings));
        if (!frontEnd.GoOn(*dryRun, clashes)) return Ended(RunEnd::Declined, walk);
    }
    // With DecideFirst and DryRun both set, the pages are run dry twice.
    std::optional<PassOutcome> pass =
        frontEnd.Run(RunStep::Pass, walk.Files,
                     PassOf(settings.DryRun ? PassKind::DryRun : PassKind::Clean, settings));
    if (!pass) return Ended(RunEnd::Gone, walk);
    RunOutcome outcome = Ended(RunEnd::Passed, walk, std::move(*pass));
    outcome.Clashes =
        std::move(outcome.Pass.Clashes).FindClashes(OnDisk(files), WorkersOf(settings));
    return outcome;
}

}  // namespace tagclean
