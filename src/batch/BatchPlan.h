#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "batch/SiteWalk.h"
#include "engine/PageOutcome.h"
#include "platform/FileSystem.h"

namespace tagclean {

// Consecutive files of a batch, by index, that are cleaned side by side and
// made durable together.
struct BatchGroup {
    std::size_t First = 0;
    std::size_t Count = 0;
    bool operator==(const BatchGroup&) const = default;
};

// How much one group may hold, so that open files, memory and the work a
// crash can undo stay bounded however large the batch.
struct GroupLimits {
    std::size_t Files = 0;
    std::uint64_t Bytes = 0;
};

inline constexpr GroupLimits kGroupLimits{512, 128u << 20};

// Splits files with these keys and sizes into groups, in order. A group ends
// before a file whose key it holds already, and before one that would take it
// past `limits`; a file larger than the byte limit is a group on its own.
std::vector<BatchGroup> SplitIntoGroups(const std::vector<std::string>& keys,
                                        const std::vector<std::uint64_t>& sizes,
                                        GroupLimits limits);

// How a batch is cleaned: where each page lies, its groups, in order, each
// page's TemporaryFileKey (in a plan for cleaning), and the pages left alone
// with the outcome their record is told. All by a page's place in the batch.
struct BatchPlan {
    // The file each page's name leads to (PagePath::onDisk), found once for
    // the whole batch; empty for a page that is left alone.
    std::vector<std::string> OnDisk;
    std::vector<BatchGroup> Groups;
    std::vector<std::string> TemporaryKeys;
    // A page that is not there, whose links lead nowhere or could not be
    // resolved, or that names the file of an earlier page: a file is cleaned
    // once, however many names of it a batch holds.
    std::unordered_map<std::size_t, PageOutcome> LeftAlone;
};

// What a plan is for: a dry run writes nothing, so its pages need no temporary
// file, and the plan asks for none.
enum class PlanFor { Cleaning, DryRun };

// Plans a batch: finds where each page lies, and pages whose runs would use
// one and the same temporary file never share a group, so they are never
// cleaned side by side and one never overwrites the other's staged content.
// Pages are found side by side, a folder's run at a time, as each question
// mostly waits on the system.
BatchPlan PlanGroups(FileSystem& files, const std::vector<WalkedFile>& batch, GroupLimits limits,
                     PlanFor purpose);

}  // namespace tagclean
