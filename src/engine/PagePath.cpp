#include "engine/PagePath.h"

#include "platform/PathNames.h"

namespace tagclean {

bool PageFinder::Find(const std::string& named, std::string& onDisk, SystemError& error) {
    if (files_.IsSymbolicLink(named)) return files_.ResolveLinks(named, onDisk, error);
    const std::string_view folder = FolderOf(named);
    auto known = folders_.find(folder);
    if (known == folders_.end()) {
        std::string resolved;
        if (!files_.ResolveLinks(std::string(folder), resolved, error)) return false;
        known = folders_.emplace(std::string(folder), std::move(resolved)).first;
    }
    onDisk = JoinPath(known->second, std::string_view(named).substr(SystemFileNameStart(named)));
    return true;
}

bool LeadsNowhere(FileSystem& files, const std::string& named) {
    std::string resolved;
    SystemError ignored;  // Only whether it leads anywhere counts.
    return files.IsSymbolicLink(named) && !files.ResolveLinks(named, resolved, ignored);
}

}  // namespace tagclean
