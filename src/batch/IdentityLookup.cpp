#include "batch/IdentityLookup.h"

#include "platform/PathNames.h"

namespace tagclean {

std::optional<FileIdentity> IdentityLookup::operator()(const std::string& path) {
    const std::string_view folder = FolderOf(path);
    auto known = folderExists_.find(folder);
    if (known == folderExists_.end()) {
        std::string name(folder);
        const bool exists = files_.FolderExists(name);
        known = folderExists_.emplace(std::move(name), exists).first;
    }
    FileIdentity identity;
    SystemError ignored;  // A picture that is not there is no file to share.
    if (!known->second || !files_.Identity(path, identity, ignored)) return std::nullopt;
    return identity;
}

}  // namespace tagclean
