#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/StrippedValueSink.h"
#include "platform/FileSystem.h"

namespace tagclean {

// Where a value was written: the page's place in the batch and its line.
struct ClashPlace {
    std::size_t page = 0;
    std::uint64_t line = 0;
    auto operator<=>(const ClashPlace&) const = default;
};

// One distinct path that a bare name came from, with the first place that
// names it and how many places do.
struct NamedPath {
    std::string_view bareName;
    std::string_view path;
    ClashPlace first;
    std::uint64_t places = 0;
};

// Two or more different files that would be left with one bare name: each
// file with the paths that lead to it, sorted by path.
struct NameClash {
    std::vector<std::vector<NamedPath>> files;
    // The name as the first of its paths has it.
    std::string_view BareName() const { return files.front().front().bareName; }
};

// The identity of the file a path leads to, where a lexical comparison
// cannot tell two paths of one file apart (letter case on Windows, a linked
// folder); none for a path that leads to no file.
using IdentityOf = std::function<std::optional<FileIdentity>(const std::string&)>;

// What a batch remembers of the values it strips, to find two different
// files that would be left with one bare name: one entry per distinct bare
// name and path, with its first place and its number of places. Its memory
// grows with the distinct pictures, never with how often they are named.
class ClashIndex {
  public:
    // Counts `value`, written on `place` of the page at `page`, which became
    // `bareName`. A value named before from the same folder costs one
    // look-up and allocates nothing.
    void Add(std::string_view page, std::string_view value, std::string_view bareName,
             ClashPlace place);

    // Takes in every entry of `other` (another worker's index): the first
    // place is the earlier of the two, the places are added up, so that the
    // result does not depend on which worker saw what.
    void Merge(ClashIndex&& other);

    // The bare names (compared without regard to letter case) that come from
    // two or more different files, sorted by name. Two paths are one file
    // when `identityOf` gives both one identity; it is asked once per path,
    // and only for names that come from more than one path.
    std::vector<NameClash> FindClashes(const IdentityOf& identityOf) const;

  private:
    struct Counts {
        ClashPlace first;
        std::uint64_t places = 0;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const {
            return std::hash<std::string_view>{}(key);
        }
    };
    // Keyed by the bare name, a NUL, and the path: one string per entry.
    std::unordered_map<std::string, Counts, KeyHash, std::equal_to<>> entries_;
    std::string resolved_;  // used again for every value
    std::string key_;       // used again for every value
};

// Tells one page's stripped values to its worker's index.
class ClashRecorder final : public StrippedValueSink {
  public:
    ClashRecorder(ClashIndex& index, std::string_view page, std::size_t pageInBatch)
        : index_(index), page_(page), pageInBatch_(pageInBatch) {}

    void OnStripped(std::string_view originalValue, std::string_view bareName,
                    std::uint64_t lineNumber) override {
        index_.Add(page_, originalValue, bareName, {pageInBatch_, lineNumber});
    }

  private:
    ClashIndex& index_;
    std::string_view page_;
    std::size_t pageInBatch_;
};

}  // namespace tagclean
