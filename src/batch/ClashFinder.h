#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "batch/ClashIndex.h"
#include "batch/FolderTable.h"

namespace tagclean {

// Where a clash index's entry lies in its storage (ClashIndex.cpp says how).
using EntryRef = std::uint32_t;

// Where the values of each folder of every part of an index lead, and
// whether that folder is there: a site names thousands of pictures in a few
// folders, a name that clashes is written in most of them, and each worker's
// part numbers the same folders its own way. The folders wanted are marked
// first, from any thread, and then resolved all at once; from then on the
// table is only read, from any thread.
class ResolvedFolders {
  public:
    void AddPart(const FolderTable& folders);

    // Marks the folder numbered `folder` of part `part` as one whose paths
    // are wanted. From any thread, before Resolve.
    void Want(std::uint32_t part, std::uint32_t folder) {
        parts_[part].Wanted[folder].store(1, std::memory_order_relaxed);
    }

    // Resolves every folder wanted, each pair of a page folder and a written
    // folder once, and asks `folderExists` about each folder they lead to
    // once, on up to `workers` threads.
    void Resolve(const std::function<bool(const std::string&)>& folderExists, unsigned workers);

    // Appends to `out` what ResolveFromPage makes of the page folder of the
    // folder numbered `folder` in part `part`, and the value written as
    // that folder and `bareName`. Only for a folder wanted.
    void AppendPathOf(std::uint32_t part, std::uint32_t folder, std::string_view bareName,
                      std::string& out) const;

    // Whether the folder that the values of a folder wanted lead to is there,
    // for every bare name but a step of its own (IsStepOfItsOwn).
    bool FolderThere(std::uint32_t part, std::uint32_t folder) const {
        return there_[whereOf_[parts_[part].ResolvedOf[folder]]] != 0;
    }

  private:
    struct Part {
        const FolderTable* Folders;
        std::unique_ptr<std::atomic<std::uint8_t>[]> Wanted;  // by folder, until Resolve
        std::vector<std::uint32_t> ResolvedOf;                // by folder: its place in prefixes_
    };

    std::vector<Part> parts_;
    // The path of each distinct pair's folder, for the name that ends it.
    std::vector<std::string> prefixes_;
    // By prefix: the folder it is, of the distinct folders below.
    std::vector<std::uint32_t> whereOf_;
    std::vector<char> there_;
};

// A bare name that moves its value's path ("." or "..") or is none: its path
// is resolved whole, not as its folder's and a last step.
inline bool IsStepOfItsOwn(std::string_view bareName) {
    return bareName.empty() || bareName == "." || bareName == "..";
}

// A path of a clash as it was found: the entry that shows its bare name and
// folder (of the values written that lead to it, the one named first), and
// its first place and number of places over them all.
struct FoundPath {
    std::uint32_t Part;  // of the index's parts, each merged from a worker
    EntryRef Entry;
    std::uint32_t FirstPage;
    std::uint64_t FirstLine;
    std::uint64_t Places;
};

struct FoundClash {
    std::string LowerName;  // that the clashes are told by
    std::size_t FilesBegin;
    std::size_t FilesEnd;  // in ClashTable::fileStarts
};

// The clashes found, each file's paths in one array for them all: a site
// whose every name clashes has hundreds of thousands of paths, and none is
// allocated on its own.
struct ClashTable {
    std::vector<FoundPath> Paths;  // by clash, by file, by path
    // Where each file's paths begin, and last where the last file's end.
    std::vector<std::size_t> FileStarts;
    std::vector<FoundClash> Clashes;
};

// Finds the clashes among entries whose names share one hash, a group at a
// time, in buffers that each group reuses: what it compares of a candidate
// (its name in lower case and its path) is written into one text, not kept
// in strings of its own.
class ClashFinder {
  public:
    // `resolved` holds the folders of each part of the index, resolved.
    ClashFinder(const ResolvedFolders& resolved, const DiskLookups& disk, ClashTable& table)
        : resolved_(resolved), disk_(disk), table_(table) {}

    // One more entry of the group, from the index's part numbered `part`.
    void Add(std::uint32_t part, EntryRef ref, std::string_view bareName, std::uint32_t folder,
             ClashPlace first, std::uint64_t places);

    // Puts the group's clashes into the table and begins the next group.
    void EndGroup();

  private:
    struct Candidate {
        std::uint32_t Part;
        EntryRef Ref;
        std::uint32_t Folder;
        ClashPlace First;
        std::uint64_t Places;
        std::size_t LowerAt, LowerSize, PathAt, PathSize;  // in text_
    };
    // One path of a name: the candidate that shows it, and its places over
    // every value written that leads to it.
    struct MergedPath {
        std::uint32_t Candidate;
        ClashPlace First;
        std::uint64_t Places;
    };

    std::string_view LowerName(std::uint32_t candidate) const {
        const Candidate& c = candidates_[candidate];
        return std::string_view(text_).substr(c.LowerAt, c.LowerSize);
    }
    std::string_view Path(std::uint32_t candidate) const {
        const Candidate& c = candidates_[candidate];
        return std::string_view(text_).substr(c.PathAt, c.PathSize);
    }

    // Values written differently that lead to one path are one path.
    void MergeSamePaths(std::vector<std::uint32_t>::const_iterator from,
                        std::vector<std::uint32_t>::const_iterator to);
    // Sorts the name's paths into the files they lead to, each file led by
    // its first path; tells the name when there are two files or more.
    void TellFiles(std::string_view lowerName);

    const ResolvedFolders& resolved_;
    const DiskLookups& disk_;
    ClashTable& table_;
    std::vector<Candidate> candidates_;
    std::string text_;                     // the candidates' names in lower case and their paths
    std::string folded_;                   // a name that is not plain ASCII, in lower case
    std::vector<std::uint32_t> order_;     // of the candidates, by name and path
    std::vector<MergedPath> merged_;       // of one name, by path
    std::vector<std::uint32_t> leaderOf_;  // the first path of each merged path's file
    std::vector<std::pair<FileIdentity, std::uint32_t>> identities_;
    std::vector<std::uint32_t> byFile_;
    std::string pathText_;  // the path asked about, as the look-ups take it
};

}  // namespace tagclean
