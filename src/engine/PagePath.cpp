#include "engine/PagePath.h"

#include "platform/FileNameKey.h"
#include "platform/PathNames.h"

namespace tagclean {

bool PageFinder::Find(const std::string& named, std::string& onDisk, SystemError& error) {
    // Where a link may pass for a file, a page named on its own is asked
    // where it leads: the few named pages of a batch can afford it.
    if (files_.LinksMayPassForFiles() || files_.IsSymbolicLink(named)) {
        return files_.ResolveLinks(named, onDisk, error);
    }
    return FindInFolder(named, onDisk, error);
}

bool PageFinder::FindInFolder(const std::string& named, std::string& onDisk, SystemError& error) {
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

bool IsHiddenLink(FileSystem& files, const std::string& listed, const std::string& place) {
    if (!files.LinksMayPassForFiles()) return false;
    std::string reached;
    SystemError ignored;  // A name that cannot be resolved is taken for a file.
    return files.ResolveLinks(listed, reached, ignored) &&
           FileNameKey(reached) != FileNameKey(place);
}

bool LiesAt(FileSystem& files, const std::string& path, const std::string& place) {
    if (files.IsSymbolicLink(path)) return false;
    if (!files.LinksMayPassForFiles()) return true;
    std::string reached;
    SystemError ignored;  // Only whether it lies there counts.
    return files.ResolveLinks(path, reached, ignored) && FileNameKey(reached) == FileNameKey(place);
}

bool LeadsNowhere(FileSystem& files, const std::string& named) {
    std::string resolved;
    SystemError ignored;  // Only whether it leads anywhere counts.
    return files.IsSymbolicLink(named) && !files.ResolveLinks(named, resolved, ignored);
}

}  // namespace tagclean
