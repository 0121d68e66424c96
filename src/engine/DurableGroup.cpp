#include "engine/DurableGroup.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "platform/PathNames.h"

namespace tagclean {

DurableGroup::DurableGroup(FileSystem& files, const std::vector<std::string>& pages)
    : files_(files) {
    // A flush of a whole volume pays off only over more than one page.
    if (pages.size() < 2 || !OpenVolumes(pages)) {
        durable_ = WhenDurable::Now;
        volumes_.clear();
    }
}

bool DurableGroup::OpenVolumes(const std::vector<std::string>& pages) {
    std::set<std::string_view> foldersSeen;
    std::set<std::uint64_t> volumesOpened;
    for (const std::string& page : pages) {
        const std::string_view folder = FolderOf(page);
        if (!foldersSeen.insert(folder).second) continue;
        FileIdentity identity;
        SystemError error;
        if (!files_.Identity(std::string(folder), identity, error)) return false;
        if (volumesOpened.contains(identity.volume)) continue;
        std::unique_ptr<Volume> volume = files_.OpenVolume(std::string(folder), error);
        if (!volume) return false;
        volumes_.push_back(std::move(volume));
        volumesOpened.insert(identity.volume);
    }
    return true;
}

bool DurableGroup::FlushVolumes(SystemError& error) {
    for (const std::unique_ptr<Volume>& volume : volumes_) {
        if (!volume->Flush(error)) return false;
    }
    return true;
}

void DurableGroup::SwapAll(std::vector<GroupSwap>& swaps) {
    SystemError flushError;
    const bool flushed = FlushVolumes(flushError);
    for (GroupSwap& swap : swaps) {
        if (flushed) {
            swap.swapped = SwapStaged(swap.page, files_, *swap.messages, durable_);
        } else {
            AbandonStaged(swap.page, files_, *swap.messages, flushError);
        }
    }
    // Pages made durable on their own have had their folders flushed already.
    if (durable_ == WhenDurable::Deferred) FlushFolders(swaps);
}

void DurableGroup::FlushFolders(std::vector<GroupSwap>& swaps) {
    std::map<std::string_view, std::optional<SystemError>> failureOfFolder;
    for (GroupSwap& swap : swaps) {
        if (!swap.swapped) continue;
        const std::string_view folder = FolderOf(swap.page.source);
        auto known = failureOfFolder.find(folder);
        if (known == failureOfFolder.end()) {
            SystemError error;
            const bool ok = files_.FlushFolder(std::string(folder), error);
            known = failureOfFolder.emplace(folder, ok ? std::nullopt : std::optional(error)).first;
        }
        if (!known->second) continue;
        swap.swapped = false;
        ShowFailure(*swap.messages, *known->second);
    }
}

}  // namespace tagclean
