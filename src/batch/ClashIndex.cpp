#include "batch/ClashIndex.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <span>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "batch/BatchRunner.h"
#include "batch/ClashFinder.h"
#include "batch/FolderTable.h"
#include "batch/HashSlots.h"
#include "batch/ValueHash.h"
#include "platform/AsciiCase.h"
#include "platform/LetterCase.h"
#include "platform/MemoryHints.h"

namespace tagclean {
namespace {

// An EntryRef tells where an entry lies in the storage's blocks: the block
// in the high bits, the place in it (in steps of kAlign bytes) in the low
// ones. 2^18 blocks of 64 KiB: 16 GiB of entries, some 400 million pictures,
// before Place refuses.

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
    std::uint32_t Folder;
    std::uint32_t FirstPage;
    std::uint32_t FirstLine;
    std::uint32_t Places;
    std::uint32_t NameSize;

    std::string_view Name() const {
        return {reinterpret_cast<const char*>(this) + sizeof(Entry), NameSize};
    }
};

struct ClashIndex::Storage {
    static_assert(sizeof(Entry) == 20 && alignof(Entry) <= kAlign);

    explicit Storage(const HashKey& hashKey) : Key(hashKey), Folders(hashKey) {}

    HashKey Key;  // of every hash of the slots and the folders
    FolderTable Folders;

    // The entries, each followed by its name's bytes, in blocks that never
    // move: growing costs no copy, and no memory beyond the last block.
    struct Block {
        std::unique_ptr<char[]> Bytes;
        std::size_t Size = 0;
        std::size_t Used = 0;
    };
    std::vector<Block> Blocks;
    HashSlots Slots;  // of the entries, by folder and name
    WideNumbers WideLines;
    WideNumbers WidePlaces;

    char* BytesAt(EntryRef ref) const {
        const std::size_t place = ref & ((EntryRef{1} << kPlaceBits) - 1);
        return Blocks[ref >> kPlaceBits].Bytes.get() + place * kAlign;
    }
    Entry& At(EntryRef ref) const { return *std::launder(reinterpret_cast<Entry*>(BytesAt(ref))); }

    ClashPlace First(EntryRef ref, const Entry& entry) const {
        return {entry.FirstPage, WideLines.Read(entry.FirstLine, ref)};
    }
    std::uint64_t Places(EntryRef ref, const Entry& entry) const {
        return WidePlaces.Read(entry.Places, ref);
    }

    // One more sight of the entry at `ref`.
    void CountAgain(EntryRef ref, ClashPlace place, std::uint64_t count) {
        Entry& entry = At(ref);
        if (place < First(ref, entry)) {
            entry.FirstPage = static_cast<std::uint32_t>(place.Page);
            WideLines.Write(entry.FirstLine, ref, place.Line);
        }
        WidePlaces.Write(entry.Places, ref, Places(ref, entry) + count);
    }

    // Makes room for an entry of `nameSize` bytes; a name too long for a
    // block has a block of its own size.
    EntryRef Place(std::size_t nameSize) {
        const std::size_t size = Aligned(sizeof(Entry) + nameSize);
        if (Blocks.empty() || Blocks.back().Used + size > Blocks.back().Size) {
            if (Blocks.size() == kMaxBlocks) throw std::length_error("the clash index is full");
            const std::size_t blockSize = std::max(size, kBlockSize);
            Blocks.push_back({std::make_unique_for_overwrite<char[]>(blockSize), blockSize, 0});
            // Entries fill a block from its start to its end.
            FaultInAtOnce(Blocks.back().Bytes.get(), blockSize);
        }
        Block& block = Blocks.back();
        const auto ref =
            static_cast<EntryRef>(((Blocks.size() - 1) << kPlaceBits) | (block.Used / kAlign));
        block.Used += size;
        return ref;
    }

    // Every entry, in the order they were added.
    template <typename Visit>
    void ForEach(Visit visit) const {
        for (std::size_t block = 0; block < Blocks.size(); ++block) {
            for (std::size_t at = 0; at < Blocks[block].Used;) {
                const auto ref = static_cast<EntryRef>((block << kPlaceBits) | (at / kAlign));
                visit(ref);
                at += Aligned(sizeof(Entry) + At(ref).NameSize);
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
        const EntryRef ref = Slots.FindOrAdd(
            static_cast<std::uint32_t>(ValueHash(value, pageFolder, Key)),
            [&](EntryRef known) {
                const Entry& entry = At(known);
                return entry.Name() == name && Folders.Is(entry.Folder, pageFolder, written);
            },
            [&] {
                const std::uint32_t folder = Folders.Folder(pageFolder, written);
                const EntryRef placed = Place(name.size());
                Entry& entry =
                    *new (BytesAt(placed)) Entry{folder, static_cast<std::uint32_t>(place.Page), 0,
                                                 0, static_cast<std::uint32_t>(name.size())};
                if (!name.empty()) std::memcpy(&entry + 1, name.data(), name.size());
                WideLines.Write(entry.FirstLine, placed, place.Line);
                WidePlaces.Write(entry.Places, placed, count);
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
    return storage_->Folders.PageFolder(page);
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
    // Counting another worker's entries into ours again would cost as much
    // as counting them did; FindClashes meets them anyway.
    merged_.reserve(merged_.size() + 1 + other.merged_.size());
    auto fresh = std::make_unique<Storage>(other.storage_->Key);
    std::unique_ptr<Storage> theirs = std::exchange(other.storage_, std::move(fresh));
    // Numbers given out already must keep their meaning; an index that gave
    // none takes the other's as its own.
    if (storage_->Folders.Empty()) std::swap(storage_, theirs);
    if (!theirs->Folders.Empty()) merged_.push_back(std::move(theirs));
    for (std::unique_ptr<Storage>& part : other.merged_) merged_.push_back(std::move(part));
    other.merged_.clear();
}

struct NameClashes::Found {
    explicit Found(std::vector<std::unique_ptr<ClashIndex::Storage>> entries)
        : Parts(std::move(entries)) {
        for (const auto& part : Parts) Resolved.AddPart(part->Folders);
    }

    // Where a clash lies: its table, and its place there.
    struct Where {
        std::uint32_t Table;
        std::uint32_t Clash;
    };

    std::vector<std::unique_ptr<ClashIndex::Storage>> Parts;
    // The folders of every group found; the clashes' paths are put together from it.
    ResolvedFolders Resolved;
    // One for each range of name hashes, found side by side.
    std::vector<ClashTable> Tables;
    std::vector<Where> ByName;
};

namespace {

// Below this many entries a range of names, and the threads to share them,
// cost more than they save: the clashes of a page or a small site are found
// on the calling thread alone.
constexpr std::size_t kEntriesPerRange = 16 * 1024;
// Ranges for each worker, so that one whose names are many is helped.
constexpr std::size_t kRangesPerWorker = 4;
// Past this many workers the ranges go no faster (measured on a site whose
// every name clashes).
constexpr unsigned kMostFindWorkers = 8;

// The workers worth starting for an index of `entries`, of `workers`.
unsigned FindWorkersFor(std::size_t entries, unsigned workers) {
    return entries < 2 * kEntriesPerRange ? 1u : std::min(workers, kMostFindWorkers);
}

std::size_t RangesFor(std::size_t entries, unsigned workers) {
    if (workers < 2) return 1;
    return std::clamp<std::size_t>(entries / kEntriesPerRange, 1, workers * kRangesPerWorker);
}

// The first slot of `slots` (sorted) whose hash is `hash` or above; past
// the last for a hash beyond every 32-bit one.
std::size_t FirstFrom(std::span<const std::uint64_t> slots, std::uint64_t hash) {
    if (hash > std::numeric_limits<std::uint32_t>::max()) return slots.size();
    return static_cast<std::size_t>(std::lower_bound(slots.begin(), slots.end(), hash << 32) -
                                    slots.begin());
}

}  // namespace

NameClashes ClashIndex::FindClashes(const DiskLookups& disk, unsigned workers) && {
    // How many entries ahead of the one read the next is fetched from memory.
    constexpr std::ptrdiff_t kReadAhead = 8;
    // The entries go to the clashes, which show their names and paths; the
    // index is left empty.
    const HashKey key = storage_->Key;
    std::vector<std::unique_ptr<Storage>> parts;
    parts.reserve(1 + merged_.size());
    parts.push_back(std::exchange(storage_, std::make_unique<Storage>(key)));
    for (std::unique_ptr<Storage>& part : merged_) parts.push_back(std::move(part));
    merged_.clear();
    auto found = std::make_unique<NameClashes::Found>(std::move(parts));
    std::size_t entries = 0;
    for (const auto& part : found->Parts) entries += part->Slots.Count();
    workers = FindWorkersFor(entries, workers);

    // Entries whose bare names may be one, found by the hash of the name in
    // lower case, in every part alike: only they are resolved and compared,
    // one such group at a time. The look-ups are over, so each part's slots
    // make room for its sort.
    std::vector<std::span<const std::uint64_t>> sorted(found->Parts.size());
    RunSideBySideOrThrow({0, sorted.size()}, workers, [&](unsigned, std::size_t number) {
        Storage& storage = *found->Parts[number];
        std::string folded;
        const auto nameHash = [&](EntryRef ref) {
            // A name of plain ASCII, nearly every one, is not copied.
            const std::string_view name = storage.At(ref).Name();
            if (AsciiPrefixLength(name) == name.size()) {
                return static_cast<std::uint32_t>(AsciiLowerCaseHash(name, 0, key));
            }
            LowerCaseInto(name, folded);
            return static_cast<std::uint32_t>(ValueHash(folded, 0, key));
        };
        const auto eachEntry = [&](const auto& visit) { storage.ForEach(visit); };
        sorted[number] = std::move(storage.Slots).SortedBy(eachEntry, nameHash);
    });

    // A name's group lies in one range of hashes, so the ranges are gone
    // through side by side: each group of two entries or more is told entry
    // by entry to `visit(part, ref, entry)`, and then ended with `endGroup()`.
    const std::size_t ranges = RangesFor(entries, workers);
    const auto eachGroupIn = [&](std::size_t range, const auto& visit, const auto& endGroup) {
        constexpr std::uint64_t kHashes = std::uint64_t{1} << 32;
        struct Cursor {
            std::size_t At, End, Stop;  // the group at `At` ends at `End`; the range at `Stop`
        };
        std::vector<Cursor> cursors;
        for (const std::span<const std::uint64_t> slots : sorted) {
            cursors.push_back({FirstFrom(slots, kHashes * range / ranges), 0,
                               FirstFrom(slots, kHashes * (range + 1) / ranges)});
        }
        for (;;) {
            std::optional<std::uint32_t> hash;
            for (std::size_t number = 0; number < sorted.size(); ++number) {
                const Cursor& part = cursors[number];
                if (part.At == part.Stop) continue;
                const std::uint32_t next = HashSlots::HashOf(sorted[number][part.At]);
                hash = hash ? std::min(*hash, next) : next;
            }
            if (!hash) return;
            std::size_t candidates = 0;
            for (std::size_t number = 0; number < sorted.size(); ++number) {
                Cursor& part = cursors[number];
                part.End = part.At;
                while (part.End < part.Stop &&
                       HashSlots::HashOf(sorted[number][part.End]) == *hash) {
                    ++part.End;
                }
                candidates += part.End - part.At;
            }
            // A name whose hash no other has, nearly every one, is no clash.
            if (candidates >= 2) {
                for (std::uint32_t number = 0; number < sorted.size(); ++number) {
                    const Storage& storage = *found->Parts[number];
                    const std::span<const std::uint64_t> slots = sorted[number];
                    for (std::size_t at = cursors[number].At; at < cursors[number].End; ++at) {
                        // The entries lie in the order they were added, not by
                        // name: each is asked for well before it is read.
                        if (at + kReadAhead < cursors[number].End) {
                            __builtin_prefetch(
                                storage.BytesAt(HashSlots::RefOf(slots[at + kReadAhead])));
                        }
                        const EntryRef ref = HashSlots::RefOf(slots[at]);
                        visit(number, ref, storage.At(ref));
                    }
                }
                endGroup();
            }
            for (Cursor& part : cursors) part.At = part.End;
        }
    };

    // The folders of the groups, resolved and asked about once for them all.
    RunSideBySideOrThrow({0, ranges}, workers, [&](unsigned, std::size_t range) {
        eachGroupIn(
            range,
            [&](std::uint32_t part, EntryRef, const Entry& entry) {
                found->Resolved.Want(part, entry.Folder);
            },
            [] {});
    });
    found->Resolved.Resolve(disk.FolderExists, workers);

    found->Tables.resize(ranges);
    RunSideBySideOrThrow({0, ranges}, workers, [&](unsigned, std::size_t range) {
        ClashFinder finder(found->Resolved, disk, found->Tables[range]);
        eachGroupIn(
            range,
            [&](std::uint32_t part, EntryRef ref, const Entry& entry) {
                const Storage& storage = *found->Parts[part];
                finder.Add(part, ref, entry.Name(), entry.Folder, storage.First(ref, entry),
                           storage.Places(ref, entry));
            },
            [&] { finder.EndGroup(); });
        ClashTable& table = found->Tables[range];
        table.FileStarts.push_back(table.Paths.size());
    });
    for (const auto& part : found->Parts) part->Slots = HashSlots();

    // By name, as the reports tell them.
    for (std::uint32_t table = 0; table < found->Tables.size(); ++table) {
        for (std::uint32_t clash = 0; clash < found->Tables[table].Clashes.size(); ++clash) {
            found->ByName.push_back({table, clash});
        }
    }
    const auto nameOf = [&](NameClashes::Found::Where where) -> const std::string& {
        return found->Tables[where.Table].Clashes[where.Clash].LowerName;
    };
    std::sort(found->ByName.begin(), found->ByName.end(),
              [&](auto a, auto b) { return nameOf(a) < nameOf(b); });
    return NameClashes(std::move(found));
}

NameClashes::NameClashes() = default;
NameClashes::NameClashes(std::unique_ptr<Found> found) : found_(std::move(found)) {}
NameClashes::~NameClashes() = default;
NameClashes::NameClashes(NameClashes&&) noexcept = default;
NameClashes& NameClashes::operator=(NameClashes&&) noexcept = default;

std::size_t NameClashes::size() const { return found_ ? found_->ByName.size() : 0; }

NameClash NameClashes::operator[](std::size_t index) const {
    const Found::Where where = found_->ByName[index];
    const ClashTable& table = found_->Tables[where.Table];
    const FoundClash& found = table.Clashes[where.Clash];
    NameClash clash;
    clash.Files.reserve(found.FilesEnd - found.FilesBegin);
    for (std::size_t file = found.FilesBegin; file < found.FilesEnd; ++file) {
        std::vector<NamedPath>& paths = clash.Files.emplace_back();
        paths.reserve(table.FileStarts[file + 1] - table.FileStarts[file]);
        for (std::size_t at = table.FileStarts[file]; at < table.FileStarts[file + 1]; ++at) {
            const FoundPath& path = table.Paths[at];
            const ClashIndex::Entry& entry = found_->Parts[path.Part]->At(path.Entry);
            NamedPath& named = paths.emplace_back();
            named.BareName = entry.Name();
            found_->Resolved.AppendPathOf(path.Part, entry.Folder, entry.Name(), named.Path);
            named.First = {path.FirstPage, path.FirstLine};
            named.Places = path.Places;
        }
    }
    return clash;
}

}  // namespace tagclean
