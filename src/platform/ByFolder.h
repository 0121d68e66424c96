#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tagclean {

// The hash of a table keyed by folder paths that is looked up by a view of a
// path's folder, so that no string is made per path looked up.
struct FolderPathHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view folder) const {
        return std::hash<std::string_view>{}(folder);
    }
};

// What is known of each folder, by its path as named.
template <class Known>
using ByFolder = std::unordered_map<std::string, Known, FolderPathHash, std::equal_to<>>;

}  // namespace tagclean
