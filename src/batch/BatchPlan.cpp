#include "batch/BatchPlan.h"

#include <unordered_set>

#include "engine/FileSwap.h"

namespace tagclean {

std::vector<BatchGroup> SplitIntoGroups(const std::vector<std::string>& keys,
                                        const std::vector<std::uint64_t>& sizes,
                                        GroupLimits limits) {
    std::vector<BatchGroup> groups;
    std::unordered_set<std::string> keysInGroup;
    std::uint64_t bytesInGroup = 0;
    for (std::size_t index = 0; index < keys.size(); ++index) {
        const bool full = !groups.empty() && (groups.back().count >= limits.files ||
                                              bytesInGroup + sizes[index] > limits.bytes ||
                                              keysInGroup.contains(keys[index]));
        if (groups.empty() || full) {
            groups.push_back({index, 0});
            keysInGroup.clear();
            bytesInGroup = 0;
        }
        ++groups.back().count;
        keysInGroup.insert(keys[index]);
        bytesInGroup += sizes[index];
    }
    return groups;
}

BatchPlan PlanGroups(FileSystem& files, const std::vector<WalkedFile>& batch, GroupLimits limits) {
    BatchPlan plan;
    std::vector<std::uint64_t> sizes;
    plan.temporaryKeys.reserve(batch.size());
    sizes.reserve(batch.size());
    for (const WalkedFile& file : batch) {
        plan.temporaryKeys.push_back(TemporaryFileKey(files, file.path));
        sizes.push_back(file.size);
    }
    plan.groups = SplitIntoGroups(plan.temporaryKeys, sizes, limits);
    return plan;
}

}  // namespace tagclean
