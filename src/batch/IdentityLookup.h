#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/FileSystem.h"

namespace tagclean {

// Looks up the identities of the files that stripped values lead to. A site
// names thousands of pictures in a few folders; a path whose folder is not
// there leads to no file, and each folder is asked about once.
class IdentityLookup {
  public:
    explicit IdentityLookup(FileSystem& files) : files_(files) {}

    // The identity of the file at `path`; none where there is no file.
    std::optional<FileIdentity> operator()(const std::string& path);

  private:
    FileSystem& files_;
    // Looked up by a view of each path's folder: no string is made per path.
    struct FolderHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view folder) const {
            return std::hash<std::string_view>{}(folder);
        }
    };
    std::unordered_map<std::string, bool, FolderHash, std::equal_to<>> folderExists_;
};

}  // namespace tagclean
