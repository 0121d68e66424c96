#include "engine/DurableGroup.h"

#include <set>

#include "engine/FileSwap.h"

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
    std::set<std::uint64_t> opened;
    for (const std::string& page : pages) {
        const std::string folder(FolderOf(page));
        FileIdentity identity;
        SystemError error;
        if (!files_.Identity(folder, identity, error)) return false;
        if (opened.contains(identity.volume)) continue;
        std::unique_ptr<Volume> volume = files_.OpenVolume(folder, error);
        if (!volume) return false;
        volumes_.push_back(std::move(volume));
        opened.insert(identity.volume);
    }
    return true;
}

bool DurableGroup::FlushVolumes(SystemError& error) {
    for (const std::unique_ptr<Volume>& volume : volumes_) {
        if (!volume->Flush(error)) return false;
    }
    return true;
}

bool DurableGroup::FlushFolderOf(const std::string& page, SystemError& error) {
    if (durable_ == WhenDurable::Now) return true;
    const std::string folder(FolderOf(page));
    auto found = flushedFolders_.find(folder);
    if (found == flushedFolders_.end()) {
        FolderFlush flush{};
        flush.ok = files_.FlushFolder(folder, flush.error);
        found = flushedFolders_.emplace(folder, std::move(flush)).first;
    }
    if (!found->second.ok) error = found->second.error;
    return found->second.ok;
}

}  // namespace tagclean
