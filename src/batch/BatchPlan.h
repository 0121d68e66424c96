#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "batch/SiteWalk.h"
#include "platform/FileSystem.h"

namespace tagclean {

// Consecutive files of a batch, by index, that are cleaned side by side and
// made durable together.
struct BatchGroup {
    std::size_t first = 0;
    std::size_t count = 0;
    bool operator==(const BatchGroup&) const = default;
};

// How much one group may hold, so that open files, memory and the work a
// crash can undo stay bounded however large the batch.
struct GroupLimits {
    std::size_t files = 0;
    std::uint64_t bytes = 0;
};

inline constexpr GroupLimits kGroupLimits{512, 128u << 20};

// Splits files with these keys and sizes into groups, in order. A group ends
// before a file whose key it holds already, and before one that would take it
// past `limits`; a file larger than the byte limit is a group on its own.
std::vector<BatchGroup> SplitIntoGroups(const std::vector<std::string>& keys,
                                        const std::vector<std::uint64_t>& sizes,
                                        GroupLimits limits);

// How a batch is cleaned: its groups, in order, and each page's
// TemporaryFileKey by its place in the batch, which its group is handed.
struct BatchPlan {
    std::vector<BatchGroup> groups;
    std::vector<std::string> temporaryKeys;
};

// Plans a batch: pages whose runs would use one and the same temporary file
// never share a group, so they are never cleaned side by side and one never
// overwrites the other's staged content.
BatchPlan PlanGroups(FileSystem& files, const std::vector<WalkedFile>& batch, GroupLimits limits);

}  // namespace tagclean
