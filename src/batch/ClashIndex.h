#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/HashKey.h"
#include "engine/StrippedValueSink.h"
#include "platform/FileSystem.h"

namespace tagclean {

// Where a value was written: the page's place in the batch and its line.
struct ClashPlace {
    std::size_t Page = 0;
    std::uint64_t Line = 0;
    auto operator<=>(const ClashPlace&) const = default;
};

// One distinct path that a bare name came from, with the first place that
// names it and how many places do.
struct NamedPath {
    std::string BareName;
    std::string Path;  // resolved from its page and normalised, "/" between steps
    ClashPlace First;
    std::uint64_t Places = 0;
};

// Two or more different files that would be left with one bare name: each
// file with the paths that lead to it, sorted by path.
struct NameClash {
    std::vector<std::vector<NamedPath>> Files;
    // The name as the first of its paths has it.
    const std::string& BareName() const { return Files.front().front().BareName; }
};

// The identity of the file a path leads to, where a lexical comparison
// cannot tell two paths of one file apart (letter case on Windows, a linked
// folder); none for a path that leads to no file.
using IdentityOf = std::function<std::optional<FileIdentity>(const std::string&)>;

// What finding the clashes asks of the disk, from several threads at once. A
// site names thousands of pictures in a few folders, and a path whose folder
// is not there leads to no file: each folder is asked about once, and only
// the paths in folders that are there are asked for their identity.
struct DiskLookups {
    // Whether the folder (a path through its last separator) is there.
    std::function<bool(const std::string&)> FolderExists;
    tagclean::IdentityOf IdentityOf;  // qualified: the member takes its name
};

// The name clashes that an index found, sorted by name. A clash is put
// together as text when it is asked for, from what the index kept: a site
// whose every name clashes is not held as hundreds of thousands of paths at
// once, and a front end that names the first few and counts the rest pays
// for those few alone.
class NameClashes {
  public:
    NameClashes();
    ~NameClashes();
    NameClashes(NameClashes&&) noexcept;
    NameClashes& operator=(NameClashes&&) noexcept;

    std::size_t size() const;
    bool empty() const { return size() == 0; }
    // The clash at `index`, below size(), with the texts of its paths.
    NameClash operator[](std::size_t index) const;

    // Each clash in turn, put together as it is reached.
    class Iterator {
      public:
        NameClash operator*() const { return (*clashes_)[index_]; }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        bool operator==(const Iterator&) const = default;

      private:
        friend class NameClashes;
        Iterator(const NameClashes& clashes, std::size_t index)
            : clashes_(&clashes), index_(index) {}
        const NameClashes* clashes_;
        std::size_t index_;
    };
    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, size()}; }

  private:
    friend class ClashIndex;
    struct Found;
    explicit NameClashes(std::unique_ptr<Found> found);
    std::unique_ptr<Found> found_;
};

// What a batch remembers of the values it strips, to find two different
// files that would be left with one bare name: one entry per distinct value
// and folder of the pages that write it, with its first place and its number
// of places (one per worker that met it, in an index merged from several).
// An entry is 20 bytes and its bare name's own, the name's folder kept once
// in a folder table, and a slot of 8 bytes in a table at most three quarters
// full. Its memory grows with the distinct pictures and folders, never with
// how often they are named.
class ClashIndex {
  public:
    // An index whose tables hash with this process's key.
    ClashIndex();
    // An index whose tables hash with `key`: what it finds is the same
    // under every key, only where its entries lie is not.
    explicit ClashIndex(const HashKey& key);
    ~ClashIndex();
    ClashIndex(ClashIndex&&) noexcept;
    ClashIndex& operator=(ClashIndex&&) noexcept;

    // The number under which the folder of the page at `page` is known; a
    // page asks once, its values then use it.
    std::uint32_t FolderOfPage(std::string_view page);

    // Counts `value` (a value whose folder path a run strips), written on
    // `place` of a page in the folder numbered `folder`; `bareName` is the end
    // of `value` that WithoutFolders gives, which the run has found already.
    // The value is kept as its written folder, once for all its names, and
    // its bare name. A value seen before from the same folder costs one
    // look-up and allocates nothing. A bare name of 4 GiB or more names no
    // file and is left out.
    void Add(std::uint32_t folder, std::string_view value, std::string_view bareName,
             ClashPlace place);

    // Takes in every entry of `other` (another worker's index) as it is,
    // without a look at any: its memory is that of both, as before. An entry
    // that both hold counts as one when the clashes are found (its first
    // place the earlier of the two, its places added up), so that the result
    // does not depend on which worker saw what.
    void Merge(ClashIndex&& other);

    // The bare names (compared without regard to letter case) that come from
    // two or more different files, sorted by name. Values are resolved from
    // their pages' folders only where their name is written more than one
    // way; two paths are one file when `disk` gives both one identity, asked
    // once per path and only for names that come from more than one.
    // The index is used up, and left empty: its table is sorted in place, so
    // that finding the clashes takes no memory the size of the index, and its
    // entries go to the clashes, which tell their paths from them. Names are
    // compared on up to `workers` threads: a large index's names are shared
    // among them by hash.
    NameClashes FindClashes(const DiskLookups& disk, unsigned workers = 1) &&;

  private:
    friend class NameClashes;
    struct Entry;
    struct Storage;
    std::unique_ptr<Storage> storage_;  // that Add counts in
    // Those of merged indexes, each with its own numbers of folders.
    std::vector<std::unique_ptr<Storage>> merged_;
};

// Tells one page's stripped values to its worker's index.
class ClashRecorder final : public StrippedValueSink {
  public:
    ClashRecorder(ClashIndex& index, std::string_view page, std::size_t pageInBatch)
        : index_(index), folder_(index.FolderOfPage(page)), pageInBatch_(pageInBatch) {}

    void OnStripped(std::string_view originalValue, std::string_view bareName,
                    std::uint64_t lineNumber) override {
        index_.Add(folder_, originalValue, bareName, {pageInBatch_, lineNumber});
    }

  private:
    ClashIndex& index_;
    std::uint32_t folder_;
    std::size_t pageInBatch_;
};

}  // namespace tagclean
