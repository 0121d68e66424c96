#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "cli/SiteWalk.h"
#include "platform/FileSystem.h"

namespace tagclean {

// Files that one worker cleans one after the other, by their index in the batch.
using BatchUnit = std::vector<std::size_t>;

// Groups the indices of `keys` by equal key: each group in index order, the
// groups in the order of their first index.
std::vector<BatchUnit> GroupByKey(const std::vector<std::string>& keys);

// The units of a batch: pages whose runs would use one and the same temporary
// file (page.htm and page.html both use page.tmp; a folder may be reached by
// two names) land in one unit, so that they are never cleaned side by side.
// Names are compared without regard to letter case, as Windows compares them.
std::vector<BatchUnit> PlanUnits(FileSystem& files, const std::vector<WalkedFile>& batch);

}  // namespace tagclean
