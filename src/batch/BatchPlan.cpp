#include "batch/BatchPlan.h"

#include <optional>
#include <string_view>
#include <unordered_set>

#include "batch/BatchRunner.h"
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

// What a worker finds of one page (where it lies, into the plan's OnDisk):
// why it is left alone, or, for a page to be cleaned, its TemporaryFileKey.
struct FoundPage {
    std::optional<PageOutcome> LeftAlone;
    std::string Key;
};

// What a worker finds with, each keeping what it learnt of a folder.
struct PlanTools {
    explicit PlanTools(FileSystem& files) : Finder(files), Keys(files) {}
    PageFinder Finder;
    TemporaryKeys Keys;
};

FoundPage FindPage(FileSystem& files, PlanTools& tools, const WalkedFile& file, std::string& onDisk,
                   PlanFor purpose) {
    SystemError error;
    if (!file.Found) {
        return {
            Refused{LeadsNowhere(files, file.Path) ? Refusal::LinkToNothing : Refusal::NotFound},
            {}};
    }
    if (!(file.Listed ? tools.Finder.FindInFolder(file.Path, onDisk, error)
                      : tools.Finder.Find(file.Path, onDisk, error))) {
        return {error, {}};
    }
    return {std::nullopt, purpose == PlanFor::Cleaning ? tools.Keys.For(onDisk) : std::string()};
}

}  // namespace

BatchPlan PlanGroups(FileSystem& files, const std::vector<WalkedFile>& batch, GroupLimits limits,
                     PlanFor purpose) {
    BatchPlan plan;
    // Sized once: `firstNaming` views the paths in place.
    plan.OnDisk.resize(batch.size());
    std::vector<FoundPage> found(batch.size());
    ByFolderSideBySide<PlanTools>(files, batch, [&](PlanTools& tools, std::size_t page) {
        found[page] = FindPage(files, tools, batch[page], plan.OnDisk[page], purpose);
    });

    // In batch order: a file is cleaned once, for the first page that names it.
    std::unordered_map<std::string_view, std::size_t> firstNaming;
    std::vector<std::uint64_t> sizes;
    plan.TemporaryKeys.reserve(batch.size());
    sizes.reserve(batch.size());
    for (std::size_t page = 0; page < batch.size(); ++page) {
        std::string& onDisk = plan.OnDisk[page];
        if (found[page].LeftAlone) {
            plan.LeftAlone.emplace(page, std::move(*found[page].LeftAlone));
        } else if (const auto [first, added] = firstNaming.emplace(onDisk, page); !added) {
            plan.LeftAlone.emplace(page, Refused{Refusal::NamedTwice, batch[first->second].Path});
            onDisk.clear();
        }
        // A page left alone, or only run dry, makes no temporary file: its key is its own.
        plan.TemporaryKeys.push_back(onDisk.empty() || purpose == PlanFor::DryRun
                                         ? "no temporary file " + std::to_string(page)
                                         : std::move(found[page].Key));
        sizes.push_back(batch[page].Size);
    }
    plan.Groups = SplitIntoGroups(plan.TemporaryKeys, sizes, limits);
    return plan;
}

}  // namespace tagclean
