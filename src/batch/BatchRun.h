#pragma once

#include <optional>
#include <vector>

#include "batch/BatchPass.h"
#include "batch/ClashIndex.h"
#include "batch/SiteWalk.h"
#include "engine/EngineState.h"
#include "platform/FileSystem.h"

namespace tagclean {

// Which pass of a run a front end is asked to run and tell.
enum class RunStep {
    DryRunFirst,  // the dry run before the front end decides
    Pass,         // the run's own pass: the cleaning, or the dry run asked for
};

// What a run cleans with, and in which order, chosen alike for every front end.
struct RunSettings {
    EngineState Tags;
    unsigned Workers = 0;      // 0: DefaultWorkers()
    bool DecideFirst = false;  // a dry run, and the front end's decision, come before the pass
    bool DryRun = false;       // the pass is a dry run: it changes nothing
};

// What a front end gives a run: how each pass reaches its user, and the
// decision after the dry run first. The run builds no text of its own.
class RunFrontEnd {
  public:
    virtual ~RunFrontEnd() = default;
    // Runs `settings`' pass over `pages` with the front end's host for
    // `step`, and tells its end (the window runs it on a thread of its own);
    // none when the front end went away during it, and the run then ends.
    virtual std::optional<PassOutcome> Run(RunStep step, const std::vector<WalkedFile>& pages,
                                           const PassSettings& settings) = 0;
    // After a dry run first that kept what it found and was not stopped: whether the
    // pages are to be cleaned, given what the dry run did and its clashes.
    virtual bool GoOn(const PassOutcome& dryRun, const NameClashes& clashes) = 0;
};

// How a run ended.
enum class RunEnd {
    Gone,           // the front end went away during a pass
    DryRunFailed,   // the dry run first could not keep what it found: nothing was asked
    DryRunStopped,  // stopped before the decision: nothing was asked
    Declined,       // the front end said no: nothing changed
    Passed,         // the pass ran, whole or not (its outcome says)
};

struct RunOutcome {
    RunEnd End = RunEnd::Passed;
    // The dry run's, when it ended the run; the pass's, once the pass ran.
    PassOutcome Pass;
    NameClashes Clashes;                     // of the pass, once it ran, even a pass that failed
    std::vector<UnreadableFolder> Unlisted;  // the walk's folders that could not be listed
};

// The run over the walked pages that both front ends drive: the dry run and
// the front end's decision when `settings` wants one first, then the pass,
// then its clashes.
RunOutcome RunBatch(const SiteWalk& walk, const RunSettings& settings, RunFrontEnd& frontEnd,
                    FileSystem& files);

}  // namespace tagclean
