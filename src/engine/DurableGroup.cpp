#include "engine/DurableGroup.h"

#include <cstdint>
#include <map>
#include <set>
#include <string_view>
#include <unordered_map>

#include "engine/RunTexts.h"
#include "platform/PathNames.h"

namespace tagclean {

DurableGroup::DurableGroup(FileSystem& files, std::vector<PagePath> pages)
    : files_(files),
      pages_(std::move(pages)),
      staged_(pages_.size()),
      swappedAtStage_(pages_.size(), 0) {
    // A flush of a whole volume pays off only over more than one page.
    if (pages_.size() < 2 || !OpenVolumes()) {
        durable_ = WhenDurable::Now;
        volumes_.clear();
    }
}

DurableGroup::DurableGroup(FileSystem& files, PagePath page)
    : files_(files), durable_(WhenDurable::Now), staged_(1), swappedAtStage_(1, 0) {
    pages_.push_back(std::move(page));
}

bool DurableGroup::OpenVolumes() {
    std::set<std::string_view> foldersSeen;
    std::set<std::uint64_t> volumesOpened;
    for (const PagePath& page : pages_) {
        if (page.onDisk.empty()) continue;
        const std::string_view folder = FolderOf(page.onDisk);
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

bool DurableGroup::Stage(std::size_t page, const CleaningContext& context) {
    staged_[page] = StageCleaning(pages_[page], context, durable_);
    if (!staged_[page]) return false;
    if (durable_ == WhenDurable::Deferred) return true;
    SystemError error;
    swappedAtStage_[page] = staged_[page]->Commit(error);
    Settle(page, swappedAtStage_[page] != 0, error, context.messages);
    return swappedAtStage_[page] != 0;
}

bool DurableGroup::FlushVolumes(SystemError& error) {
    for (const std::unique_ptr<Volume>& volume : volumes_) {
        if (!volume->Flush(error)) return false;
    }
    return true;
}

void DurableGroup::Settle(std::size_t page, bool done, const SystemError& error,
                          Messages& messages) {
    staged_[page].reset();
    if (!done) ShowFailure(messages, error);
}

std::vector<bool> DurableGroup::Commit(
    const std::function<Messages&(std::size_t page)>& messagesOf) {
    std::vector<bool> swapped(pages_.size(), false);
    if (durable_ == WhenDurable::Now) {
        // Each page was backed up and swapped as soon as it was staged.
        for (std::size_t page = 0; page < pages_.size(); ++page) {
            swapped[page] = swappedAtStage_[page] != 0;
        }
        return swapped;
    }
    // The backups are named only now, just before the swaps: a linked backup
    // is its page until the swap. The one flush of each volume puts them on
    // the disk with the cleaned bytes, before any swap can be.
    for (std::size_t page = 0; page < pages_.size(); ++page) {
        SystemError error;
        if (staged_[page] && !staged_[page]->BackUp(error)) {
            Settle(page, false, error, messagesOf(page));
        }
    }
    SystemError flushError;
    const bool flushed = FlushVolumes(flushError);
    for (std::size_t page = 0; page < pages_.size(); ++page) {
        if (!staged_[page]) continue;
        SystemError error = flushError;
        swapped[page] = flushed && staged_[page]->Swap(error);
        Settle(page, swapped[page], error, messagesOf(page));
    }
    FlushFolders(swapped, messagesOf);
    return swapped;
}

void DurableGroup::FlushFolders(std::vector<bool>& swapped,
                                const std::function<Messages&(std::size_t)>& messagesOf) {
    std::map<std::string_view, std::optional<SystemError>> failureOfFolder;
    for (std::size_t page = 0; page < pages_.size(); ++page) {
        if (!swapped[page]) continue;
        const std::string_view folder = FolderOf(pages_[page].onDisk);
        auto known = failureOfFolder.find(folder);
        if (known == failureOfFolder.end()) {
            SystemError error;
            const bool ok = files_.FlushFolder(std::string(folder), error);
            known = failureOfFolder.emplace(folder, ok ? std::nullopt : std::optional(error)).first;
        }
        if (!known->second) continue;
        swapped[page] = false;
        ShowFailure(messagesOf(page), *known->second);
    }
}

}  // namespace tagclean
