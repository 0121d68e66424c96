#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "batch/HashKey.h"
#include "batch/ValueHash.h"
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
    // Keyed: its folders come from the values of pages, which could be
    // written to fill one bucket of an unkeyed hash.
    std::unordered_map<std::string, bool, KeyedTextHash, std::equal_to<>> folderExists_{
        0, KeyedTextHash{ProcessHashKey()}};
};

}  // namespace tagclean
