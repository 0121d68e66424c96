#pragma once

#include <optional>
#include <string>

#include "platform/ByFolder.h"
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
    ByFolder<bool> folderExists_;
};

}  // namespace tagclean
