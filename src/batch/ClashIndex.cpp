#include "batch/ClashIndex.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <new>
#include <span>
#include <stdexcept>
#include <unordered_map>

#include "batch/FolderTable.h"
#include "batch/HashSlots.h"
#include "batch/LexicalPath.h"
#include "batch/ValueHash.h"
#include "platform/AsciiCase.h"
#include "platform/LetterCase.h"
#include "platform/MemoryHints.h"

namespace tagclean {
namespace {

// Sorts the paths of one bare name into the files they lead to.
std::vector<std::vector<NamedPath>> ByFile(std::vector<NamedPath> paths,
                                           const IdentityOf& identityOf) {
    std::vector<std::vector<NamedPath>> files;
    std::map<FileIdentity, std::size_t> fileOfIdentity;
    for (NamedPath& path : paths) {
        std::size_t file = files.size();
        if (const std::optional<FileIdentity> identity = identityOf(path.path)) {
            file = fileOfIdentity.emplace(*identity, file).first->second;
        }
        if (file == files.size()) files.emplace_back();
        files[file].push_back(std::move(path));
    }
    return files;
}

// Where the values of a folder lead, each folder resolved once: a site names
// thousands of pictures in a few folders, and a name that clashes is written
// in most of them.
class ResolvedFolders {
  public:
    explicit ResolvedFolders(const FolderTable& folders) : folders_(folders) {}

    // What ResolveFromPage makes of the folder's page folder and the value
    // written as the folder and `bareName`.
    std::string PathOf(std::uint32_t folder, std::string_view bareName) {
        // A name that is a step of its own ("." or "..") or none moves the
        // path; any other is the last step, after its folder's.
        if (bareName.empty() || bareName == "." || bareName == "..") {
            return ResolveFromPage(folders_.PageFolderOf(folder),
                                   std::string(folders_.WrittenOf(folder)).append(bareName));
        }
        auto [known, added] = prefixes_.try_emplace(folder);
        if (added) {
            // Any ordinary name stands for the last step; it is taken off again.
            known->second = ResolveFromPage(folders_.PageFolderOf(folder),
                                            std::string(folders_.WrittenOf(folder)).append("x"));
            known->second.pop_back();
        }
        return std::string(known->second).append(bareName);
    }

  private:
    const FolderTable& folders_;
    std::unordered_map<std::uint32_t, std::string> prefixes_;  // by folder number
};

// Where an entry lies in the storage's blocks: the block in the high bits,
// the place in it (in steps of kAlign bytes) in the low ones. 2^18 blocks of
// 64 KiB: 16 GiB of entries, some 400 million pictures, before Place refuses.
using EntryRef = std::uint32_t;

constexpr std::size_t kAlign = 4;
constexpr std::size_t kBlockSize = 64 * 1024;
constexpr unsigned kPlaceBits = 14;  // kBlockSize / kAlign places
constexpr std::size_t kMaxBlocks = std::size_t{1} << (32 - kPlaceBits);
static_assert(std::size_t{1} << kPlaceBits == kBlockSize / kAlign);

std::size_t Aligned(std::size_t size) { return (size + kAlign - 1) / kAlign * kAlign; }

// A first line or a count that does not fit an entry's 32 bits (a page of
// over four billion lines, a picture named over four billion times): the
// entry keeps all ones, and the number is kept here under the entry's place.
class WideNumbers {
  public:
    static constexpr std::uint32_t kWide = 0xFFFFFFFF;

    std::uint64_t Read(std::uint32_t narrow, EntryRef ref) const {
        return narrow == kWide ? wide_.at(ref) : narrow;
    }
    void Write(std::uint32_t& narrow, EntryRef ref, std::uint64_t number) {
        if (number < kWide) {
            if (narrow == kWide) wide_.erase(ref);
            narrow = static_cast<std::uint32_t>(number);
            return;
        }
        wide_[ref] = number;
        narrow = kWide;
    }

  private:
    std::unordered_map<EntryRef, std::uint64_t> wide_;
};

}  // namespace

// One distinct bare name in one folder, its bytes right after it in the
// block. 20 bytes: a batch numbers its pages in 32 bits, and wider lines and
// counts are rare enough to be kept aside.
struct ClashIndex::Entry {
    std::uint32_t folder;
    std::uint32_t firstPage;
    std::uint32_t firstLine;
    std::uint32_t places;
    std::uint32_t nameSize;

    std::string_view Name() const {
        return {reinterpret_cast<const char*>(this) + sizeof(Entry), nameSize};
    }
};

struct ClashIndex::Storage {
    static_assert(sizeof(Entry) == 20 && alignof(Entry) <= kAlign);

    explicit Storage(const HashKey& hashKey) : key(hashKey), folders(hashKey) {}

    HashKey key;  // of every hash of the slots and the folders
    FolderTable folders;

    // The entries, each followed by its name's bytes, in blocks that never
    // move: growing costs no copy, and no memory beyond the last block.
    struct Block {
        std::unique_ptr<char[]> bytes;
        std::size_t size = 0;
        std::size_t used = 0;
    };
    std::vector<Block> blocks;
    HashSlots slots;  // of the entries, by folder and name
    WideNumbers wideLines;
    WideNumbers widePlaces;

    char* BytesAt(EntryRef ref) const {
        const std::size_t place = ref & ((EntryRef{1} << kPlaceBits) - 1);
        return blocks[ref >> kPlaceBits].bytes.get() + place * kAlign;
    }
    Entry& At(EntryRef ref) const { return *std::launder(reinterpret_cast<Entry*>(BytesAt(ref))); }

    ClashPlace First(EntryRef ref, const Entry& entry) const {
        return {entry.firstPage, wideLines.Read(entry.firstLine, ref)};
    }
    std::uint64_t Places(EntryRef ref, const Entry& entry) const {
        return widePlaces.Read(entry.places, ref);
    }

    // One more sight of the entry at `ref`.
    void CountAgain(EntryRef ref, ClashPlace place, std::uint64_t count) {
        Entry& entry = At(ref);
        if (place < First(ref, entry)) {
            entry.firstPage = static_cast<std::uint32_t>(place.page);
            wideLines.Write(entry.firstLine, ref, place.line);
        }
        widePlaces.Write(entry.places, ref, Places(ref, entry) + count);
    }

    // Makes room for an entry of `nameSize` bytes; a name too long for a
    // block has a block of its own size.
    EntryRef Place(std::size_t nameSize) {
        const std::size_t size = Aligned(sizeof(Entry) + nameSize);
        if (blocks.empty() || blocks.back().used + size > blocks.back().size) {
            if (blocks.size() == kMaxBlocks) throw std::length_error("the clash index is full");
            const std::size_t blockSize = std::max(size, kBlockSize);
            blocks.push_back({std::make_unique_for_overwrite<char[]>(blockSize), blockSize, 0});
            // Entries fill a block from its start to its end.
            FaultInAtOnce(blocks.back().bytes.get(), blockSize);
        }
        Block& block = blocks.back();
        const auto ref =
            static_cast<EntryRef>(((blocks.size() - 1) << kPlaceBits) | (block.used / kAlign));
        block.used += size;
        return ref;
    }

    // Every entry, in the order they were added.
    template <typename Visit>
    void ForEach(Visit visit) const {
        for (std::size_t block = 0; block < blocks.size(); ++block) {
            for (std::size_t at = 0; at < blocks[block].used;) {
                const auto ref = static_cast<EntryRef>((block << kPlaceBits) | (at / kAlign));
                visit(ref);
                at += Aligned(sizeof(Entry) + At(ref).nameSize);
            }
        }
    }

    // Counts `count` places of `value`, its written folder and then a bare
    // name of `nameSize` bytes, the first at `place`, on the pages of the page
    // folder numbered `pageFolder`. Those three pick out one folder and name,
    // so the slots hold a hash of them: an occurrence hashes its bytes once,
    // and the folder table is only compared with, and looked up for a new
    // entry alone.
    void Count(std::uint32_t pageFolder, std::string_view value, std::size_t nameSize,
               ClashPlace place, std::uint64_t count) {
        const std::string_view written = value.substr(0, value.size() - nameSize);
        const std::string_view name = value.substr(written.size());
        bool made = false;
        const EntryRef ref = slots.FindOrAdd(
            static_cast<std::uint32_t>(ValueHash(value, pageFolder, key)),
            [&](EntryRef known) {
                const Entry& entry = At(known);
                return entry.Name() == name && folders.Is(entry.folder, pageFolder, written);
            },
            [&] {
                const std::uint32_t folder = folders.Folder(pageFolder, written);
                const EntryRef placed = Place(name.size());
                Entry& entry =
                    *new (BytesAt(placed)) Entry{folder, static_cast<std::uint32_t>(place.page), 0,
                                                 0, static_cast<std::uint32_t>(name.size())};
                if (!name.empty()) std::memcpy(&entry + 1, name.data(), name.size());
                wideLines.Write(entry.firstLine, placed, place.line);
                widePlaces.Write(entry.places, placed, count);
                made = true;
                return placed;
            });
        if (!made) CountAgain(ref, place, count);
    }
};

ClashIndex::ClashIndex() : ClashIndex(ProcessHashKey()) {}
ClashIndex::ClashIndex(const HashKey& key) : storage_(std::make_unique<Storage>(key)) {}
ClashIndex::~ClashIndex() = default;
ClashIndex::ClashIndex(ClashIndex&&) noexcept = default;
ClashIndex& ClashIndex::operator=(ClashIndex&&) noexcept = default;

std::uint32_t ClashIndex::FolderOfPage(std::string_view page) {
    return storage_->folders.PageFolder(page);
}

void ClashIndex::Add(std::uint32_t folder, std::string_view value, std::string_view bareName,
                     ClashPlace place) {
    // A name of 4 GiB or more, more than an entry can measure, names no file
    // on any file system (none takes more than a few hundred bytes): it can
    // clash with nothing, and is not read.
    if (bareName.size() > std::numeric_limits<std::uint32_t>::max()) return;
    storage_->Count(folder, value, bareName.size(), place, 1);
}

void ClashIndex::Merge(ClashIndex&& other) {
    // Numbers given out already must keep their meaning.
    if (storage_->folders.Empty()) {
        std::swap(storage_, other.storage_);
        return;
    }
    const Storage& theirs = *other.storage_;
    std::unordered_map<std::uint32_t, std::uint32_t> ourPageFolders;  // by their folder
    std::string value;
    theirs.ForEach([&](EntryRef ref) {
        const Entry& entry = theirs.At(ref);
        auto [pageFolder, added] = ourPageFolders.try_emplace(entry.folder);
        if (added) pageFolder->second = FolderOfPage(theirs.folders.PageFolderOf(entry.folder));
        value.assign(theirs.folders.WrittenOf(entry.folder)).append(entry.Name());
        storage_->Count(pageFolder->second, value, entry.nameSize, theirs.First(ref, entry),
                        theirs.Places(ref, entry));
    });
    other.storage_ = std::make_unique<Storage>(theirs.key);
}

std::vector<NameClash> ClashIndex::FindClashes(const IdentityOf& identityOf) && {
    // Entries whose bare names may be one, found by the hash of the name in
    // lower case: only they are resolved and compared, one such group at a
    // time. The look-ups are over, so the slots make room for the sort.
    Storage& storage = *storage_;
    std::string folded;
    const auto nameHash = [&](EntryRef ref) {
        // A name of plain ASCII, nearly every one, is not copied.
        const std::string_view name = storage.At(ref).Name();
        if (AsciiPrefixLength(name) == name.size()) {
            return static_cast<std::uint32_t>(AsciiLowerCaseHash(name, 0, storage.key));
        }
        LowerCaseInto(name, folded);
        return static_cast<std::uint32_t>(ValueHash(folded, 0, storage.key));
    };
    const auto eachEntry = [&](const auto& visit) { storage.ForEach(visit); };
    const std::span<const std::uint64_t> byName =
        std::move(storage.slots).SortedBy(eachEntry, nameHash);

    ResolvedFolders resolved(storage.folders);
    std::vector<std::pair<std::string, NameClash>> clashes;
    struct Candidate {
        std::string lowerName;
        NamedPath path;
    };
    std::vector<Candidate> candidates;
    // The candidates by name and path: a site's name may come from hundreds
    // of paths, so places are sorted, not the candidates themselves.
    std::vector<std::uint32_t> order;
    for (auto from = byName.begin(); from != byName.end();) {
        const auto to = std::find_if(from, byName.end(), [&](std::uint64_t other) {
            return HashSlots::HashOf(other) != HashSlots::HashOf(*from);
        });
        // A name whose hash no other has, nearly every one, is no clash.
        if (to - from < 2) {
            from = to;
            continue;
        }
        candidates.clear();
        for (auto it = from; it != to; ++it) {
            const EntryRef ref = HashSlots::RefOf(*it);
            const Entry& entry = storage.At(ref);
            const std::string_view bareName = entry.Name();
            Candidate& candidate = candidates.emplace_back(
                Candidate{{},
                          {std::string(bareName), resolved.PathOf(entry.folder, bareName),
                           storage.First(ref, entry), storage.Places(ref, entry)}});
            LowerCaseInto(bareName, candidate.lowerName);
        }
        from = to;
        order.resize(candidates.size());
        for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
        std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
            const Candidate& left = candidates[a];
            const Candidate& right = candidates[b];
            return left.lowerName != right.lowerName ? left.lowerName < right.lowerName
                                                     : left.path.path < right.path.path;
        });
        for (auto name = order.begin(); name != order.end();) {
            const std::string& lowerName = candidates[*name].lowerName;
            const auto nameEnd = std::find_if(name, order.end(), [&](std::uint32_t other) {
                return candidates[other].lowerName != lowerName;
            });
            // Values written differently that lead to one path are one path.
            std::vector<NamedPath> paths;
            for (auto it = name; it != nameEnd; ++it) {
                NamedPath& path = candidates[*it].path;
                if (paths.empty() || paths.back().path != path.path) {
                    paths.push_back(std::move(path));
                    continue;
                }
                NamedPath& same = paths.back();
                if (path.first < same.first) same.bareName = std::move(path.bareName);
                same.first = std::min(same.first, path.first);
                same.places += path.places;
            }
            // A name that comes from a single path names one file: nothing to ask.
            if (paths.size() >= 2) {
                auto files = ByFile(std::move(paths), identityOf);
                if (files.size() >= 2) {
                    clashes.emplace_back(std::move(candidates[*name].lowerName),
                                         NameClash{std::move(files)});
                }
            }
            name = nameEnd;
        }
    }
    // By name, as the report tells them.
    std::sort(clashes.begin(), clashes.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    storage_ = std::make_unique<Storage>(storage.key);
    std::vector<NameClash> sorted;
    sorted.reserve(clashes.size());
    for (auto& [name, clash] : clashes) sorted.push_back(std::move(clash));
    return sorted;
}

}  // namespace tagclean
