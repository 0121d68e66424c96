#include "batch/BatchPlan.h"

#include <string_view>
#include <unordered_set>

#include "engine/FileSwap.h"
#include "engine/PagePath.h"

namespace tagclean {

std::vector<BatchGroup> SplitIntoGroups(const std::vector<std::string>& keys,
                                        const std::vector<std::uint64_t>& sizes,
                                        GroupLimits limits) {
    std::vector<BatchGroup> groups;
    std::unordered_set<std::string> keysInGroup;
    std::uint64_t bytesInGroup = 0;
    for (std::size_t index = 0; index < keys.size(); ++index) {
        const bool full = !groups.empty() && (groups.back().Count >= limits.Files ||
                                              bytesInGroup + sizes[index] > limits.Bytes ||
                                              keysInGroup.contains(keys[index]));
        if (groups.empty() || full) {
            groups.push_back({index, 0});
            keysInGroup.clear();
            bytesInGroup = 0;
        }
        ++groups.back().Count;
        keysInGroup.insert(keys[index]);
        bytesInGroup += sizes[index];
    }
    return groups;
}

namespace {

// Finds where page `page` of the batch lies, into `plan.OnDisk`, or why it is
// left alone, into `plan.LeftAlone`. `firstNaming` holds each file found so
// far, with the page that named it first.
void PlacePage(FileSystem& files, PageFinder& finder, const std::vector<WalkedFile>& batch,
               std::size_t page, std::unordered_map<std::string_view, std::size_t>& firstNaming,
               BatchPlan& plan) {
    const WalkedFile& file = batch[page];
    std::string& onDisk = plan.OnDisk[page];
    SystemError error;
    if (!file.Found) {
        plan.LeftAlone.emplace(page, Refused{LeadsNowhere(files, file.Path) ? Refusal::LinkToNothing
                                                                            : Refusal::NotFound});
    } else if (!(file.Listed ? finder.FindInFolder(file.Path, onDisk, error)
                             : finder.Find(file.Path, onDisk, error))) {
        plan.LeftAlone.emplace(page, error);
    } else if (const auto [first, added] = firstNaming.emplace(onDisk, page); !added) {
        plan.LeftAlone.emplace(page, Refused{Refusal::NamedTwice, batch[first->second].Path});
        onDisk.clear();
    }
}

}  // namespace

BatchPlan PlanGroups(FileSystem& files, const std::vector<WalkedFile>& batch, GroupLimits limits,
                     PlanFor purpose) {
    BatchPlan plan;
    // Sized once: `firstNaming` views the paths in place.
    plan.OnDisk.resize(batch.size());
    std::unordered_map<std::string_view, std::size_t> firstNaming;
    PageFinder finder(files);
    TemporaryKeys keys(files);
    std::vector<std::uint64_t> sizes;
    plan.TemporaryKeys.reserve(batch.size());
    sizes.reserve(batch.size());
    for (std::size_t page = 0; page < batch.size(); ++page) {
        PlacePage(files, finder, batch, page, firstNaming, plan);
        const std::string& onDisk = plan.OnDisk[page];
        // A page left alone, or only looked at, makes no temporary file: its key is its own.
        plan.TemporaryKeys.push_back(onDisk.empty() || purpose == PlanFor::DryRun
                                         ? "no temporary file " + std::to_string(page)
                                         : keys.For(onDisk));
        sizes.push_back(batch[page].Size);
    }
    plan.Groups = SplitIntoGroups(plan.TemporaryKeys, sizes, limits);
    return plan;
}

}  // namespace tagclean
