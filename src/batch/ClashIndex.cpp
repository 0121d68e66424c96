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
    // Counting another worker's entries into ours again would cost as much
    // as counting them did; FindClashes meets them anyway.
    merged_.reserve(merged_.size() + 1 + other.merged_.size());
    auto fresh = std::make_unique<Storage>(other.storage_->key);
    std::unique_ptr<Storage> theirs = std::exchange(other.storage_, std::move(fresh));
    // Numbers given out already must keep their meaning; an index that gave
    // none takes the other's as its own.
    if (storage_->folders.Empty()) std::swap(storage_, theirs);
    if (!theirs->folders.Empty()) merged_.push_back(std::move(theirs));
    for (std::unique_ptr<Storage>& part : other.merged_) merged_.push_back(std::move(part));
    other.merged_.clear();
}

struct NameClashes::Found {
    explicit Found(std::vector<std::unique_ptr<ClashIndex::Storage>> entries)
        : parts(std::move(entries)) {
        for (const auto& part : parts) resolved.AddPart(part->folders);
    }

    // Where a clash lies: its table, and its place there.
    struct Where {
        std::uint32_t table;
        std::uint32_t clash;
    };

    std::vector<std::unique_ptr<ClashIndex::Storage>> parts;
    // The folders of every group found; the clashes' paths are put together from it.
    ResolvedFolders resolved;
    // One for each range of name hashes, found side by side.
    std::vector<ClashTable> tables;
    std::vector<Where> byName;
};

namespace {

// Below this many entries a range of names, and the threads to share them,
// cost more than they save: the clashes are found on the calling thread.
constexpr std::size_t kEntriesPerRange = 16 * 1024;
// Ranges for each worker, so that one whose names are many is helped.
constexpr std::size_t kRangesPerWorker = 4;
// Each worker resolves the folders it meets on its own: past this many,
// more memory buys no more speed (measured on a site whose every name clashes).
constexpr unsigned kMostFindWorkers = 8;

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
    const HashKey key = storage_->key;
    std::vector<std::unique_ptr<Storage>> parts;
    parts.reserve(1 + merged_.size());
    parts.push_back(std::exchange(storage_, std::make_unique<Storage>(key)));
    for (std::unique_ptr<Storage>& part : merged_) parts.push_back(std::move(part));
    merged_.clear();
    auto found = std::make_unique<NameClashes::Found>(std::move(parts));
    workers = std::min(workers, kMostFindWorkers);

    // Entries whose bare names may be one, found by the hash of the name in
    // lower case, in every part alike: only they are resolved and compared,
    // one such group at a time. The look-ups are over, so each part's slots
    // make room for its sort.
    std::vector<std::span<const std::uint64_t>> sorted(found->parts.size());
    RunSideBySideOrThrow({0, sorted.size()}, workers, [&](unsigned, std::size_t number) {
        Storage& storage = *found->parts[number];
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
        sorted[number] = std::move(storage.slots).SortedBy(eachEntry, nameHash);
    });

    // A name's group lies in one range of hashes, so the ranges are gone
    // through side by side: each group of two entries or more is told entry
    // by entry to `visit(part, ref, entry)`, and then ended with `endGroup()`.
    std::size_t entries = 0;
    for (const std::span<const std::uint64_t> slots : sorted) entries += slots.size();
    const std::size_t ranges = RangesFor(entries, workers);
    const auto eachGroupIn = [&](std::size_t range, const auto& visit, const auto& endGroup) {
        constexpr std::uint64_t kHashes = std::uint64_t{1} << 32;
        struct Cursor {
            std::size_t at, end, stop;  // the group at `at` ends at `end`; the range at `stop`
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
                if (part.at == part.stop) continue;
                const std::uint32_t next = HashSlots::HashOf(sorted[number][part.at]);
                hash = hash ? std::min(*hash, next) : next;
            }
            if (!hash) return;
            std::size_t candidates = 0;
            for (std::size_t number = 0; number < sorted.size(); ++number) {
                Cursor& part = cursors[number];
                part.end = part.at;
                while (part.end < part.stop &&
                       HashSlots::HashOf(sorted[number][part.end]) == *hash) {
                    ++part.end;
                }
                candidates += part.end - part.at;
            }
            // A name whose hash no other has, nearly every one, is no clash.
            if (candidates >= 2) {
                for (std::uint32_t number = 0; number < sorted.size(); ++number) {
                    const Storage& storage = *found->parts[number];
                    const std::span<const std::uint64_t> slots = sorted[number];
                    for (std::size_t at = cursors[number].at; at < cursors[number].end; ++at) {
                        // The entries lie in the order they were added, not by
                        // name: each is asked for well before it is read.
                        if (at + kReadAhead < cursors[number].end) {
                            __builtin_prefetch(
                                storage.BytesAt(HashSlots::RefOf(slots[at + kReadAhead])));
                        }
                        const EntryRef ref = HashSlots::RefOf(slots[at]);
                        visit(number, ref, storage.At(ref));
                    }
                }
                endGroup();
            }
            for (Cursor& part : cursors) part.at = part.end;
        }
    };

    // The folders of the groups, resolved and asked about once for them all.
    RunSideBySideOrThrow({0, ranges}, workers, [&](unsigned, std::size_t range) {
        eachGroupIn(
            range,
            [&](std::uint32_t part, EntryRef, const Entry& entry) {
                found->resolved.Want(part, entry.folder);
            },
            [] {});
    });
    found->resolved.Resolve(disk.folderExists, workers);

    found->tables.resize(ranges);
    RunSideBySideOrThrow({0, ranges}, workers, [&](unsigned, std::size_t range) {
        ClashFinder finder(found->resolved, disk, found->tables[range]);
        eachGroupIn(
            range,
            [&](std::uint32_t part, EntryRef ref, const Entry& entry) {
                const Storage& storage = *found->parts[part];
                finder.Add(part, ref, entry.Name(), entry.folder, storage.First(ref, entry),
                           storage.Places(ref, entry));
            },
            [&] { finder.EndGroup(); });
        ClashTable& table = found->tables[range];
        table.fileStarts.push_back(table.paths.size());
    });
    for (const auto& part : found->parts) part->slots = HashSlots();

    // By name, as the reports tell them.
    for (std::uint32_t table = 0; table < found->tables.size(); ++table) {
        for (std::uint32_t clash = 0; clash < found->tables[table].clashes.size(); ++clash) {
            found->byName.push_back({table, clash});
        }
    }
    const auto nameOf = [&](NameClashes::Found::Where where) -> const std::string& {
        return found->tables[where.table].clashes[where.clash].lowerName;
    };
    std::sort(found->byName.begin(), found->byName.end(),
              [&](auto a, auto b) { return nameOf(a) < nameOf(b); });
    return NameClashes(std::move(found));
}

NameClashes::NameClashes() = default;
NameClashes::NameClashes(std::unique_ptr<Found> found) : found_(std::move(found)) {}
NameClashes::~NameClashes() = default;
NameClashes::NameClashes(NameClashes&&) noexcept = default;
NameClashes& NameClashes::operator=(NameClashes&&) noexcept = default;

std::size_t NameClashes::size() const { return found_ ? found_->byName.size() : 0; }

NameClash NameClashes::operator[](std::size_t index) const {
    const Found::Where where = found_->byName[index];
    const ClashTable& table = found_->tables[where.table];
    const FoundClash& found = table.clashes[where.clash];
    NameClash clash;
    clash.files.reserve(found.filesEnd - found.filesBegin);
    for (std::size_t file = found.filesBegin; file < found.filesEnd; ++file) {
        std::vector<NamedPath>& paths = clash.files.emplace_back();
        paths.reserve(table.fileStarts[file + 1] - table.fileStarts[file]);
        for (std::size_t at = table.fileStarts[file]; at < table.fileStarts[file + 1]; ++at) {
            const FoundPath& path = table.paths[at];
            const ClashIndex::Entry& entry = found_->parts[path.part]->At(path.entry);
            NamedPath& named = paths.emplace_back();
            named.bareName = entry.Name();
            found_->resolved.AppendPathOf(path.part, entry.folder, entry.Name(), named.path);
            named.first = {path.firstPage, path.firstLine};
            named.places = path.places;
        }
    }
    return clash;
}

}  // namespace tagclean
