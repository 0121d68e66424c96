#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "cli/SiteWalk.h"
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

// The groups of a batch: pages whose runs would use one and the same temporary
// file (by TemporaryFileKey) never share a group, so they are never cleaned
// side by side and one never overwrites the other's staged content.
std::vector<BatchGroup> PlanGroups(FileSystem& files, const std::vector<WalkedFile>& batch,
                                   GroupLimits limits);

}  // namespace tagclean
