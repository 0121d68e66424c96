#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "batch/HashKey.h"
#include "batch/HashSlots.h"
#include "batch/ValueHash.h"

namespace tagclean {

// The folders that a clash index's values are written in, so that each value
// is kept as a folder's number and its bare name: a written folder (a value
// through its last "/" or "\") means one thing on the pages of one folder, so
// a folder here is the pair of the page's folder and the written folder. Each
// distinct text is kept once, however many pairs share it.
class FolderTable {
  public:
    // Every hash of the table's texts is keyed with `key`.
    explicit FolderTable(const HashKey& key) : key_(key), pageFolders_(key), written_(key) {}

    // The number under which the folder of the page at `page` (its path
    // through the last "/" or "\") is known.
    std::uint32_t PageFolder(std::string_view page);

    // The number of the folder that `written` names on the pages of the page
    // folder numbered `pageFolder`. A folder seen before costs one look-up.
    std::uint32_t Folder(std::uint32_t pageFolder, std::string_view written);

    // Whether the folder numbered `folder` is the one `written` names on the
    // pages of the page folder numbered `pageFolder`.
    bool Is(std::uint32_t folder, std::uint32_t pageFolder, std::string_view written) const {
        const Pair& pair = folders_[folder];
        return pair.PageFolder == pageFolder && pair.Written == written;
    }

    // The page's folder and the written folder of the folder numbered `folder`.
    std::string_view PageFolderOf(std::uint32_t folder) const;
    std::string_view WrittenOf(std::uint32_t folder) const;

    // How many folders have numbers: each is below it.
    std::size_t Folders() const { return folders_.size(); }

    // Whether no number has been given out yet.
    bool Empty() const { return pageFolders_.Count() == 0; }

  private:
    // Distinct texts, numbered in the order they come.
    class Texts {
      public:
        explicit Texts(const HashKey& key) : numbers_(0, KeyedTextHash{key}) {}
        std::uint32_t Number(std::string_view text);
        std::string_view operator[](std::uint32_t number) const { return texts_[number]; }
        std::size_t Count() const { return texts_.size(); }

      private:
        std::deque<std::string> texts_;  // never moved: the keys below see them
        std::unordered_map<std::string_view, std::uint32_t, KeyedTextHash> numbers_;
    };
    struct Pair {
        std::uint32_t PageFolder;
        std::string_view Written;  // kept in written_
    };

    HashKey key_;
    Texts pageFolders_;
    Texts written_;
    std::vector<Pair> folders_;
    HashSlots slots_;  // of folders_, by page folder and written text
};

}  // namespace tagclean
