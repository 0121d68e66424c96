/*
 * Gathers stripped values under keys made of bare name and resolved path, then looks for names
 * shared by different files. Add fills one index, Merge joins several, and FindClashes sorts the
 * entries by folded name, cuts them into runs of equal names and groups each run by file identity.
 * The clashes it returns hold views into the keys, so the index must outlive them and stay
 * unchanged while they are used.
 */
#include "cli/ClashIndex.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <unordered_map>

#include "cli/LexicalPath.h"

namespace tagclean {
namespace {

constexpr char kKeySeparator = '\0';

// Splits a key at its first NUL and copies neither half: both views point into the key, which must
// be the map's own string and not a temporary.
NamedPath FromEntry(std::string_view key, ClashPlace first, std::uint64_t places) {
    const std::size_t separator = key.find(kKeySeparator);
    return {key.substr(0, separator), key.substr(separator + 1), first, places};
}

// The cast comes first because std::tolower is undefined for a negative char, which bytes above
// 127 can be.
char Folded(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Orders bare names without regard to letter case, and makes no copy of them.
int CompareFolded(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const char x = Folded(a[i]);
        const char y = Folded(b[i]);
        if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y) ? -1 : 1;
    }
    // When one name begins the other, the shorter sorts first: "a.gi" comes before "A.GIF".
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Sorts the paths of one bare name into the files they lead to.
std::vector<std::vector<NamedPath>> ByFile(const std::vector<NamedPath>& paths,
                                           const IdentityOf& identityOf) {
    std::vector<std::vector<NamedPath>> files;
    std::map<FileIdentity, std::size_t> fileOfIdentity;
    for (const NamedPath& path : paths) {
        // The next free number stands for a file not seen before. Identities X, none, X give the
        // numbers 0, 1, 0: the third path finds X already entered and joins the first, while a
        // path without identity keeps a file of its own.
        std::size_t file = files.size();
        if (const std::optional<FileIdentity> identity = identityOf(std::string(path.path))) {
            file = fileOfIdentity.emplace(*identity, file).first->second;
        }
        if (file == files.size()) files.emplace_back();
        files[file].push_back(path);
    }
    return files;
}

}  // namespace

void ClashIndex::Add(std::string_view page, std::string_view value, std::string_view bareName,
                     ClashPlace place) {
    ResolveFromPage(page, value, resolved_);
    key_.assign(bareName);
    key_ += kKeySeparator;
    key_ += resolved_;
    auto known = entries_.find(std::string_view(key_));
    // A new entry starts at 0 places because the lines below count this place for new and known
    // entries alike.
    if (known == entries_.end()) known = entries_.emplace(key_, Counts{place, 0}).first;
    known->second.first = std::min(known->second.first, place);
    ++known->second.places;
}

void ClashIndex::Merge(ClashIndex&& other) {
    for (auto& [key, counts] : other.entries_) {
        // An added entry already holds the other's counts, so going on to the sum would count its
        // places twice.
        auto [known, added] = entries_.try_emplace(key, counts);
        if (added) continue;
        known->second.first = std::min(known->second.first, counts.first);
        known->second.places += counts.places;
    }
    other.entries_.clear();
}

std::vector<NameClash> ClashIndex::FindClashes(const IdentityOf& identityOf) const {
    std::vector<NamedPath> all;
    all.reserve(entries_.size());
    for (const auto& [key, counts] : entries_) {
        all.push_back(FromEntry(key, counts.first, counts.places));
    }
    std::sort(all.begin(), all.end(), [](const NamedPath& a, const NamedPath& b) {
        const int byName = CompareFolded(a.bareName, b.bareName);
        // The path breaks ties between equal names, so the result does not depend on the hash
        // map's order.
        return byName != 0 ? byName < 0 : a.path < b.path;
    });
    std::vector<NameClash> clashes;
    for (auto from = all.begin(); from != all.end();) {
        const auto to = std::find_if(from, all.end(), [&](const NamedPath& path) {
            return CompareFolded(path.bareName, from->bareName) != 0;
        });
        // A name that comes from a single path names one file: nothing to ask.
        if (to - from >= 2) {
            // The run is sorted by path, and ByFile keeps that order both within each file and
            // among the files' first paths.
            auto files = ByFile(std::vector<NamedPath>(from, to), identityOf);
            if (files.size() >= 2) clashes.push_back({std::move(files)});
        }
        from = to;
    }
    return clashes;
}

}  // namespace tagclean
