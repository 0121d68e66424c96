/*
 * Takes a group of pages through staging, backup, flush and swap, in one of two modes that the
 * constructor settles for good. In deferred mode Stage only fills a page's slot in the staged
 * list, and Commit later walks those slots, emptying each one as its page fails or is swapped.
 * Otherwise Stage carries its page through to the swap, and Commit has nothing left to do. Commit
 * must come after every Stage call has returned, since it reads the slots without a lock.
 */
#include "engine/DurableGroup.h"

#include <cstdint>
#include <map>
#include <set>
#include <string_view>
#include <unordered_map>

#include "platform/PathNames.h"

namespace tagclean {

// The slots are counted from the member, not from the moved-from parameter; this relies on
// `pages_` being declared before `staged_`.
DurableGroup::DurableGroup(FileSystem& files, std::vector<PagePath> pages)
    : files_(files), pages_(std::move(pages)), staged_(pages_.size()) {
    // A flush of a whole volume pays off only over more than one page.
    if (pages_.size() < 2 || !OpenVolumes()) {
        durable_ = WhenDurable::Now;
        // A failure partway may leave some volumes open; they are let go, as no flush will use
        // them.
        volumes_.clear();
    }
}

DurableGroup::DurableGroup(FileSystem& files, PagePath page)
    : files_(files), durable_(WhenDurable::Now), staged_(1) {
    pages_.push_back(std::move(page));
}

bool DurableGroup::OpenVolumes() {
    std::set<std::string_view> foldersSeen;
    std::set<std::uint64_t> volumesOpened;
    for (const PagePath& page : pages_) {
        if (page.OnDisk.empty()) continue;
        const std::string_view folder = FolderOf(page.OnDisk);
        // Pages in a, a and b on one volume cost two identity questions and one open volume.
        if (!foldersSeen.insert(folder).second) continue;
        FileIdentity identity;
        SystemError error;
        if (!files_.Identity(std::string(folder), identity, error)) return false;
        if (volumesOpened.contains(identity.Volume)) continue;
        std::unique_ptr<Volume> volume = files_.OpenVolume(std::string(folder), error);
        if (!volume) return false;
        volumes_.push_back(std::move(volume));
        volumesOpened.insert(identity.Volume);
    }
    return true;
}

PageOutcome DurableGroup::Stage(std::size_t page, const CleaningContext& context) {
    PageOutcome outcome = Cleaned{};
    // Each call touches its own slot alone and the list never changes size, so threads staging
    // different pages need no lock.
    staged_[page] = StageCleaning(pages_[page], context, durable_, outcome);
    if (!staged_[page] || durable_ == WhenDurable::Deferred) return outcome;
    SystemError error;
    const bool swapped = staged_[page]->Commit(error);
    staged_[page].reset();
    if (!swapped) return error;
    return outcome;
}

bool DurableGroup::FlushVolumes(SystemError& error) {
    for (const std::unique_ptr<Volume>& volume : volumes_) {
        if (!volume->Flush(error)) return false;
    }
    return true;
}

std::vector<std::optional<SystemError>> DurableGroup::Commit() {
    std::vector<std::optional<SystemError>> failures(pages_.size());
    // Each page was backed up and swapped as soon as it was staged.
    if (durable_ == WhenDurable::Now) return failures;
    // The backups are named only now, just before the swaps: a linked backup
    // is its page until the swap. The one flush of each volume puts them on
    // the disk with the cleaned bytes, before any swap can be.
    for (std::size_t page = 0; page < pages_.size(); ++page) {
        SystemError error;
        if (staged_[page] && !staged_[page]->BackUp(error)) {
            staged_[page].reset();
            failures[page] = error;
        }
    }
    SystemError flushError;
    const bool flushed = FlushVolumes(flushError);
    std::vector<bool> swapped(pages_.size(), false);
    for (std::size_t page = 0; page < pages_.size(); ++page) {
        if (!staged_[page]) continue;
        // Without a flush the swap is skipped, and the page reports the flush's error.
        SystemError error = flushError;
        swapped[page] = flushed && staged_[page]->Swap(error);
        staged_[page].reset();
        if (!swapped[page]) failures[page] = error;
    }
    FlushFolders(swapped, failures);
    return failures;
}

void DurableGroup::FlushFolders(const std::vector<bool>& swapped,
                                std::vector<std::optional<SystemError>>& failures) {
    std::map<std::string_view, std::optional<SystemError>> failureOfFolder;
    for (std::size_t page = 0; page < pages_.size(); ++page) {
        if (!swapped[page]) continue;
        const std::string_view folder = FolderOf(pages_[page].OnDisk);
        auto known = failureOfFolder.find(folder);
        if (known == failureOfFolder.end()) {
            SystemError error;
            const bool ok = files_.FlushFolder(std::string(folder), error);
            known = failureOfFolder.emplace(folder, ok ? std::nullopt : std::optional(error)).first;
        }
        // Only swapped pages get here, so no earlier failure is overwritten.
        if (known->second) failures[page] = *known->second;
    }
}

}  // namespace tagclean
