#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "batch/BatchHost.h"
#include "batch/BatchPlan.h"
#include "batch/ClashIndex.h"
#include "batch/SiteWalk.h"
#include "engine/EngineState.h"
#include "platform/FileSystem.h"
#include "platform/SystemError.h"

namespace tagclean {

// What a pass does with each page: clean it in place, or a dry run: read
// it as a cleaning would and change nothing.
enum class PassKind { Clean, DryRun };

struct PassSettings {
    PassKind Kind = PassKind::Clean;
    // The tags and mode of every page. Each page starts from it with a fresh
    // scan state, so one page's unfinished tag never reaches another.
    EngineState Tags;
    unsigned Workers = 1;
    // How much one group holds; a pass holds at most two at once.
    tagclean::GroupLimits GroupLimits = kGroupLimits;  // qualified: the member takes its name
};

struct PassOutcome {
    std::size_t PagesEnded = 0;  // pages begun, whose end was told
    std::size_t PagesFailed = 0;
    bool Stopped = false;  // a stop came before every page was begun
    ClashIndex Clashes;    // the values that the pages begun strip
    // Set when the pass itself could not go on for want of memory (for a
    // page's record, say, or to merge what its workers found): it stopped
    // then, and its clashes are not all known.
    std::optional<SystemError> Failure;
};

// Runs one pass over `pages`, side by side by `settings.Workers`, in groups
// that are made durable together (DurableGroup), one pool of workers for the
// whole pass: they run the next group's pages while a group commits on the
// calling thread, which also ends the records. Each page's record is begun
// on the worker that runs it and ended in the pages' order after its group;
// a page that the plan leaves alone (PlanGroups: not there, a link that
// leads nowhere, a file that an earlier page names) ends with the plan's
// outcome. A page named through a symbolic link is cleaned where the link
// leads, found once before the pass begins. A stop leaves every
// page either untouched or whole: the pages begun are finished and their
// group committed, and no other is begun.
//
// A page that wants more memory than there is fails on its own, for the
// system's out-of-memory error; the other pages go on. Nothing is thrown:
// what the pass cannot hold for itself is its `Failure`.
PassOutcome RunPass(const std::vector<WalkedFile>& pages, const PassSettings& settings,
                    FileSystem& files, BatchHost& host);

}  // namespace tagclean
