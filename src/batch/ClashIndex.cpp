#include "batch/ClashIndex.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <unordered_map>

#include "batch/LexicalPath.h"
#include "batch/ValueHash.h"
#include "engine/TagRewriter.h"
#include "platform/AsciiCase.h"
#include "platform/LetterCase.h"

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

// Where an entry lies in the storage's blocks: the block in the high bits,
// the place in it (in steps of kAlign bytes) in the low ones.
using EntryRef = std::uint32_t;

constexpr std::size_t kAlign = 8;
constexpr std::size_t kBlockSize = 64 * 1024;
constexpr unsigned kPlaceBits = 13;  // kBlockSize / kAlign places
static_assert(std::size_t{1} << kPlaceBits == kBlockSize / kAlign);

std::size_t Aligned(std::size_t size) { return (size + kAlign - 1) / kAlign * kAlign; }

// One slot of the open-addressed table: 32 bits of the entry's hash, which
// also choose its first slot, and the entry plus one (0 for an empty slot, so
// that a table fresh from calloc is all empty). A look-up compares hashes in
// the slots, eight to a cache line, and reads an entry only where they match.
struct Slot {
    std::uint32_t hash;
    std::uint32_t entryPlusOne;
};

struct FreeSlots {
    void operator()(Slot* slots) const { std::free(slots); }
};

// A table of `count` empty slots. calloc takes a large table's memory from
// the system as pages of zeros, which cost nothing until the table uses them.
std::unique_ptr<Slot[], FreeSlots> EmptySlots(std::size_t count) {
    auto* slots = static_cast<Slot*>(std::calloc(count, sizeof(Slot)));
    if (slots == nullptr) throw std::bad_alloc();
    return std::unique_ptr<Slot[], FreeSlots>(slots);
}

}  // namespace

// One distinct value of one folder, its bytes right after it in the block.
// 32 bytes: a batch numbers its pages in 32 bits.
struct ClashIndex::Entry {
    std::uint64_t firstLine;
    std::uint64_t places;
    std::uint32_t firstPage;
    std::uint32_t folder;
    std::uint32_t valueSize;
    std::uint32_t nameHash;  // of the bare name in lower case, to group clashes by

    std::string_view Value() const {
        return {reinterpret_cast<const char*>(this) + sizeof(Entry), valueSize};
    }
    ClashPlace First() const { return {firstPage, firstLine}; }
    void Count(ClashPlace place, std::uint64_t count) {
        if (place < First()) {
            firstPage = static_cast<std::uint32_t>(place.page);
            firstLine = place.line;
        }
        places += count;
    }
};

struct ClashIndex::Storage {
    std::vector<std::string> folders;
    std::unordered_map<std::string, std::uint32_t> folderNumbers;

    // The entries, each followed by its value's bytes, in blocks that never
    // move: growing costs no copy, and no memory beyond the last block.
    struct Block {
        std::unique_ptr<char[]> bytes;
        std::size_t size = 0;
        std::size_t used = 0;
    };
    std::vector<Block> blocks;
    std::size_t entryCount = 0;

    std::unique_ptr<Slot[], FreeSlots> slots = EmptySlots(1024);
    std::size_t slotCount = 1024;

    std::string folded;  // the bare name being folded, reused

    char* BytesAt(EntryRef ref) const {
        const std::size_t place = ref & ((EntryRef{1} << kPlaceBits) - 1);
        return blocks[ref >> kPlaceBits].bytes.get() + place * kAlign;
    }
    Entry& At(EntryRef ref) const { return *std::launder(reinterpret_cast<Entry*>(BytesAt(ref))); }

    // Makes room for an entry of `valueSize` bytes; a value too long for a
    // block has a block of its own size.
    EntryRef Place(std::size_t valueSize) {
        const std::size_t size = Aligned(sizeof(Entry) + valueSize);
        if (blocks.empty() || blocks.back().used + size > blocks.back().size) {
            const std::size_t blockSize = std::max(size, kBlockSize);
            blocks.push_back({std::make_unique_for_overwrite<char[]>(blockSize), blockSize, 0});
        }
        Block& block = blocks.back();
        const auto ref =
            static_cast<EntryRef>(((blocks.size() - 1) << kPlaceBits) | (block.used / kAlign));
        block.used += size;
        return ref;
    }

    // Every entry with its place, in the order they were added.
    template <typename Visit>
    void ForEach(Visit visit) const {
        for (std::size_t block = 0; block < blocks.size(); ++block) {
            for (std::size_t at = 0; at < blocks[block].used;) {
                const auto ref = static_cast<EntryRef>((block << kPlaceBits) | (at / kAlign));
                const Entry& entry = At(ref);
                visit(ref, entry);
                at += Aligned(sizeof(Entry) + entry.valueSize);
            }
        }
    }

    // The hash of a bare name in lower case, by which names that may be one
    // are grouped. A name of plain ASCII, nearly every one, is not copied.
    std::uint64_t NameHash(std::string_view name) {
        if (AsciiPrefixLength(name) == name.size()) return AsciiLowerCaseHash(name, 0);
        LowerCaseInto(name, folded);
        return ValueHash(folded, 0);
    }

    static std::uint32_t SlotHash(std::uint32_t folder, std::string_view value) {
        return static_cast<std::uint32_t>(ValueHash(value, folder));
    }

    void Grow() {
        const std::size_t newCount = slotCount * 2;
        std::unique_ptr<Slot[], FreeSlots> grown = EmptySlots(newCount);
        // The hash in each slot places it anew; no value is read again.
        for (std::size_t i = 0; i < slotCount; ++i) {
            const Slot slot = slots[i];
            if (slot.entryPlusOne == 0) continue;
            std::size_t to = slot.hash & (newCount - 1);
            while (grown[to].entryPlusOne != 0) to = (to + 1) & (newCount - 1);
            grown[to] = slot;
        }
        slots = std::move(grown);
        slotCount = newCount;
    }

    Entry& Find(std::uint32_t folder, std::string_view value, ClashPlace place) {
        const std::uint32_t hash = SlotHash(folder, value);
        std::size_t at = hash & (slotCount - 1);
        for (; slots[at].entryPlusOne != 0; at = (at + 1) & (slotCount - 1)) {
            if (slots[at].hash != hash) continue;
            Entry& entry = At(slots[at].entryPlusOne - 1);
            if (entry.folder == folder && entry.Value() == value) return entry;
        }
        // Three quarters full at most: with the hash in the slot, a longer
        // run of full slots costs little, and the table stays small.
        if ((entryCount + 1) * 4 > slotCount * 3) {
            Grow();
            at = hash & (slotCount - 1);
            while (slots[at].entryPlusOne != 0) at = (at + 1) & (slotCount - 1);
        }
        const EntryRef ref = Place(value.size());
        const std::uint64_t nameHash = NameHash(WithoutFolders(value));
        Entry& entry = *new (BytesAt(ref)) Entry{place.line,
                                                 0,
                                                 static_cast<std::uint32_t>(place.page),
                                                 folder,
                                                 static_cast<std::uint32_t>(value.size()),
                                                 static_cast<std::uint32_t>(nameHash)};
        if (!value.empty()) std::memcpy(&entry + 1, value.data(), value.size());
        slots[at] = {hash, ref + 1};
        ++entryCount;
        return entry;
    }
};

ClashIndex::ClashIndex() : storage_(std::make_unique<Storage>()) {}
ClashIndex::~ClashIndex() = default;
ClashIndex::ClashIndex(ClashIndex&&) noexcept = default;
ClashIndex& ClashIndex::operator=(ClashIndex&&) noexcept = default;

std::uint32_t ClashIndex::FolderOfPage(std::string_view page) {
    std::size_t folderEnd = page.size();
    while (folderEnd > 0 && page[folderEnd - 1] != '/' && page[folderEnd - 1] != '\\') --folderEnd;
    std::string folder(page.substr(0, folderEnd));
    const auto [known, added] = storage_->folderNumbers.try_emplace(
        folder, static_cast<std::uint32_t>(storage_->folders.size()));
    if (added) storage_->folders.push_back(std::move(folder));
    return known->second;
}

void ClashIndex::Add(std::uint32_t folder, std::string_view value, ClashPlace place) {
    storage_->Find(folder, value, place).Count(place, 1);
}

void ClashIndex::Merge(ClashIndex&& other) {
    if (storage_->entryCount == 0) {
        std::swap(storage_, other.storage_);
        return;
    }
    other.storage_->ForEach([&](EntryRef, const Entry& theirs) {
        const std::uint32_t folder = FolderOfPage(other.storage_->folders[theirs.folder]);
        storage_->Find(folder, theirs.Value(), theirs.First()).Count(theirs.First(), theirs.places);
    });
    other.storage_ = std::make_unique<Storage>();
}

std::vector<NameClash> ClashIndex::FindClashes(const IdentityOf& identityOf) const {
    // Entries whose bare names may be one, found by the hash of the name in
    // lower case that each entry keeps: only they are resolved and compared,
    // one such group at a time.
    // Eight bytes an entry: the hash above, the entry's place below.
    std::vector<std::uint64_t> byName;
    byName.reserve(storage_->entryCount);
    storage_->ForEach([&](EntryRef ref, const Entry& entry) {
        byName.push_back(std::uint64_t{entry.nameHash} << 32 | ref);
    });
    std::sort(byName.begin(), byName.end());
    const auto nameHash = [](std::uint64_t key) { return key >> 32; };

    std::vector<std::pair<std::string, NameClash>> clashes;
    std::vector<std::pair<std::string, NamedPath>> candidates;
    for (auto from = byName.begin(); from != byName.end();) {
        const auto to = std::find_if(from, byName.end(), [&](std::uint64_t other) {
            return nameHash(other) != nameHash(*from);
        });
        candidates.clear();
        for (auto it = from; to - from >= 2 && it != to; ++it) {
            const Entry& entry = storage_->At(static_cast<EntryRef>(*it));
            const std::string_view bareName = WithoutFolders(entry.Value());
            candidates.emplace_back(
                LowerCase(bareName),
                NamedPath{std::string(bareName),
                          ResolveFromPage(storage_->folders[entry.folder], entry.Value()),
                          entry.First(), entry.places});
        }
        from = to;
        std::sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first < b.first : a.second.path < b.second.path;
        });
        for (auto name = candidates.begin(); name != candidates.end();) {
            const auto nameEnd = std::find_if(name, candidates.end(), [&](const auto& other) {
                return other.first != name->first;
            });
            // Values written differently that lead to one path are one path.
            std::vector<NamedPath> paths;
            for (auto it = name; it != nameEnd; ++it) {
                NamedPath& path = it->second;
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
                if (files.size() >= 2)
                    clashes.emplace_back(std::move(name->first), NameClash{std::move(files)});
            }
            name = nameEnd;
        }
    }
    // By name, as the report tells them.
    std::sort(clashes.begin(), clashes.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<NameClash> sorted;
    sorted.reserve(clashes.size());
    for (auto& [name, clash] : clashes) sorted.push_back(std::move(clash));
    return sorted;
}

}  // namespace tagclean
