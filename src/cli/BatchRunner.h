#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "cli/BatchPlan.h"
#include "cli/FileReport.h"

namespace tagclean {

// Cleans one file of the batch by its index; called on a worker thread.
using CleanOne = std::function<FileReport(std::size_t index)>;
// Tells one file's report; called for every index in increasing order, one
// call at a time.
using TellOne = std::function<void(std::size_t index, const FileReport& report)>;

// Runs `clean` for every file of `units` on up to `workers` threads, each
// taking whole units in their order, and hands each report to `tell` as soon
// as every file before it has been told.
void RunBatch(const std::vector<BatchUnit>& units, unsigned workers, const CleanOne& clean,
              const TellOne& tell);

}  // namespace tagclean
