#pragma once

#include <cstddef>
#include <functional>

#include "cli/BatchPlan.h"

namespace tagclean {

// Runs `run(worker, index)` for every file of `group` on up to `workers`
// threads, each taking the next file not yet taken, and returns when all are
// done. `worker`, below `workers`, tells which thread runs the file, so that
// each may keep things of its own.
void RunSideBySide(const BatchGroup& group, unsigned workers,
                   const std::function<void(unsigned worker, std::size_t index)>& run);

}  // namespace tagclean
