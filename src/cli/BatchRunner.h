#pragma once

#include <cstddef>
#include <functional>

#include "cli/BatchPlan.h"

namespace tagclean {

// Runs `run(index)` for every file of `group` on up to `workers` threads,
// each taking the next file not yet taken, and returns when all are done.
void RunSideBySide(const BatchGroup& group, unsigned workers,
                   const std::function<void(std::size_t index)>& run);

}  // namespace tagclean
