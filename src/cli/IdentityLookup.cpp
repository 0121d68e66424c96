#include "cli/IdentityLookup.h"

#include "engine/FileSwap.h"

namespace tagclean {

std::optional<FileIdentity> IdentityLookup::operator()(const std::string& path) {
    const std::string folder = FolderOf(path);
    auto known = folderExists_.find(folder);
    if (known == folderExists_.end()) {
        known = folderExists_.emplace(folder, files_.FolderExists(folder)).first;
    }
    FileIdentity identity;
    SystemError ignored;  // A picture that is not there is no file to share.
    if (!known->second || !files_.Identity(path, identity, ignored)) return std::nullopt;
    return identity;
}

}  // namespace tagclean
