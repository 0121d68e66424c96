#pragma once

#include <cstddef>
#include <functional>

#include "batch/BatchPlan.h"

namespace tagclean {

// The most pages cleaned side by side: each holds a few files open, and the
// usual limit of open files per process is 1024.
inline constexpr unsigned kMostWorkers = 256;

// One worker per core, within 1 and kMostWorkers.
unsigned DefaultWorkers();

// Runs `run(worker, index)` for every file of `group` on up to `workers`
// threads, each taking the next file not yet taken, and returns when all are
// done. `worker`, below `workers`, tells which thread runs the file, so that
// each may keep things of its own. `run` must not throw: no one on its
// thread could hear it. Where the system starts fewer threads, the files are
// shared among those it starts, the calling thread at least.
void RunSideBySide(const BatchGroup& group, unsigned workers,
                   const std::function<void(unsigned worker, std::size_t index)>& run);

}  // namespace tagclean
