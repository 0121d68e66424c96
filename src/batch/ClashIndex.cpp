#include "batch/ClashIndex.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <unordered_map>

#include "batch/LexicalPath.h"
#include "engine/TagRewriter.h"
#include "platform/LetterCase.h"

namespace tagclean {
namespace {

std::size_t ValueHash(std::uint32_t folder, std::string_view value) {
    return std::hash<std::string_view>{}(value) ^ (folder * 0x9E3779B97F4A7C15u);
}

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

}  // namespace

// One distinct value of one folder. The value's bytes lie in the storage's
// blocks, which never move.
struct ClashIndex::Entry {
    const char* value;
    std::uint32_t valueSize;
    std::uint32_t folder;
    ClashPlace first;
    std::uint64_t places;

    std::string_view Value() const { return {value, valueSize}; }
};

struct ClashIndex::Storage {
    static constexpr std::size_t kBlockSize = 64 * 1024;
    static constexpr std::uint32_t kEmpty = 0;

    std::vector<std::string> folders;
    std::unordered_map<std::string, std::uint32_t> folderNumbers;
    std::deque<Entry> entries;  // a deque: growing it never copies the entries
    // Open addressing: each slot holds an entry's number plus one, or kEmpty.
    std::vector<std::uint32_t> slots = std::vector<std::uint32_t>(1024, kEmpty);
    std::vector<std::unique_ptr<char[]>> blocks;
    std::size_t blockUsed = kBlockSize;

    const char* Keep(std::string_view value) {
        if (value.size() > kBlockSize / 4) {
            // A long value has a block of its own, so that blocks stay mostly full.
            blocks.push_back(std::make_unique<char[]>(value.size()));
            std::memcpy(blocks.back().get(), value.data(), value.size());
            return blocks.back().get();
        }
        if (blockUsed + value.size() > kBlockSize) {
            blocks.push_back(std::make_unique<char[]>(kBlockSize));
            blockUsed = 0;
        }
        char* kept = blocks.back().get() + blockUsed;
        std::memcpy(kept, value.data(), value.size());
        blockUsed += value.size();
        return kept;
    }

    // The slot of (folder, value): its entry's, or the empty one where it goes.
    std::size_t SlotOf(std::uint32_t folder, std::string_view value) const {
        const std::size_t mask = slots.size() - 1;
        for (std::size_t slot = ValueHash(folder, value) & mask;; slot = (slot + 1) & mask) {
            if (slots[slot] == kEmpty) return slot;
            const Entry& entry = entries[slots[slot] - 1];
            if (entry.folder == folder && entry.Value() == value) return slot;
        }
    }

    void Grow() {
        std::vector<std::uint32_t> old(slots.size() * 2, kEmpty);
        old.swap(slots);
        for (std::uint32_t number : old) {
            if (number == kEmpty) continue;
            const Entry& entry = entries[number - 1];
            slots[SlotOf(entry.folder, entry.Value())] = number;
        }
    }

    Entry& Find(std::uint32_t folder, std::string_view value, ClashPlace place) {
        std::size_t slot = SlotOf(folder, value);
        if (slots[slot] != kEmpty) return entries[slots[slot] - 1];
        // Half full at most, so that a look-up meets few other entries.
        if ((entries.size() + 1) * 2 > slots.size()) {
            Grow();
            slot = SlotOf(folder, value);
        }
        entries.push_back(
            {Keep(value), static_cast<std::uint32_t>(value.size()), folder, place, 0});
        slots[slot] = static_cast<std::uint32_t>(entries.size());
        return entries.back();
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
    Entry& entry = storage_->Find(folder, value, place);
    entry.first = std::min(entry.first, place);
    ++entry.places;
}

void ClashIndex::Merge(ClashIndex&& other) {
    if (storage_->entries.empty()) {
        std::swap(storage_, other.storage_);
        return;
    }
    for (const Entry& theirs : other.storage_->entries) {
        const std::uint32_t folder = FolderOfPage(other.storage_->folders[theirs.folder]);
        Entry& ours = storage_->Find(folder, theirs.Value(), theirs.first);
        ours.first = std::min(ours.first, theirs.first);
        ours.places += theirs.places;
    }
    other.storage_ = std::make_unique<Storage>();
}

std::vector<NameClash> ClashIndex::FindClashes(const IdentityOf& identityOf) const {
    // Entries whose bare names may be one, found by a hash of the name in
    // lower case: only they are resolved and compared.
    std::vector<std::pair<std::size_t, const Entry*>> byName;
    byName.reserve(storage_->entries.size());
    for (const Entry& entry : storage_->entries) {
        byName.emplace_back(std::hash<std::string>{}(LowerCase(WithoutFolders(entry.Value()))),
                            &entry);
    }
    std::sort(byName.begin(), byName.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });

    // The paths of those names, each with its name in lower case.
    std::vector<std::pair<std::string, NamedPath>> candidates;
    for (auto from = byName.begin(); from != byName.end();) {
        const auto to = std::find_if(from, byName.end(),
                                     [&](const auto& other) { return other.first != from->first; });
        for (auto it = from; to - from >= 2 && it != to; ++it) {
            const Entry& entry = *it->second;
            const std::string_view bareName = WithoutFolders(entry.Value());
            candidates.emplace_back(
                LowerCase(bareName),
                NamedPath{std::string(bareName),
                          ResolveFromPage(storage_->folders[entry.folder], entry.Value()),
                          entry.first, entry.places});
        }
        from = to;
    }
    std::sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second.path < b.second.path;
    });

    std::vector<NameClash> clashes;
    for (auto from = candidates.begin(); from != candidates.end();) {
        const auto to = std::find_if(from, candidates.end(),
                                     [&](const auto& other) { return other.first != from->first; });
        // Values written differently that lead to one path are one path.
        std::vector<NamedPath> paths;
        for (auto it = from; it != to; ++it) {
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
            if (files.size() >= 2) clashes.push_back({std::move(files)});
        }
        from = to;
    }
    return clashes;
}

}  // namespace tagclean
