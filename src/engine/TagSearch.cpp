#include "engine/TagSearch.h"

#include <array>
#include <cstring>

namespace tagclean {
namespace {

constexpr std::array<unsigned char, 256> MakeLowerTable() {
    std::array<unsigned char, 256> table{};
    for (unsigned i = 0; i < 256; ++i) {
        table[i] = static_cast<unsigned char>(i >= 'A' && i <= 'Z' ? i + ('a' - 'A') : i);
    }
    return table;
}
constexpr auto kLower = MakeLowerTable();

unsigned char Lower(char c) { return kLower[static_cast<unsigned char>(c)]; }

bool IsAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A character that continues an HTML name: "<A" must not match "<A-B" or "<A:B".
bool ContinuesName(char c) { return IsAlnum(c) || c == '-' || c == '_' || c == ':'; }

bool MatchesAt(std::string_view text, std::string_view needle, std::size_t at, std::size_t from) {
    for (std::size_t k = from; k < needle.size(); ++k) {
        if (Lower(text[at + k]) != Lower(needle[k])) return false;
    }
    return true;
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::size_t FirstNonLetter(std::string_view needle) {
    for (std::size_t k = 0; k < needle.size(); ++k) {
        if (!IsLetter(needle[k])) return k;
    }
    return kNotFound;
}

}  // namespace

std::size_t FindIgnoringCase(std::string_view text, std::string_view needle, std::size_t start) {
    if (start >= text.size() || needle.size() > text.size() - start) return kNotFound;
    if (needle.empty()) return start;
    const std::size_t last = text.size() - needle.size();
    const std::size_t anchor = FirstNonLetter(needle);
    if (anchor == kNotFound) {
        const unsigned char first = Lower(needle[0]);
        for (std::size_t at = start; at <= last; ++at) {
            if (Lower(text[at]) == first && MatchesAt(text, needle, at, 1)) return at;
        }
        return kNotFound;
    }
    // A byte that is no letter has one case only, so memchr can find where
    // it stands; each such place is a candidate for the whole needle.
    const char* const base = text.data();
    const char* from = base + start + anchor;
    const char* const end = base + last + anchor + 1;
    while (from < end) {
        const auto* hit = static_cast<const char*>(
            std::memchr(from, needle[anchor], static_cast<std::size_t>(end - from)));
        if (hit == nullptr) break;
        const std::size_t at = static_cast<std::size_t>(hit - base) - anchor;
        if (MatchesAt(text, needle, at, 0)) return at;
        from = hit + 1;
    }
    return kNotFound;
}

std::size_t FindName(std::string_view text, std::string_view needle, std::size_t start,
                     NameEdge edge) {
    const bool guardEnd = edge == NameEdge::End && !needle.empty() && IsAlnum(needle.back());
    const bool guardStart = edge == NameEdge::Start && !needle.empty() && IsAlnum(needle.front());
    for (std::size_t at = FindIgnoringCase(text, needle, start); at != kNotFound;
         at = FindIgnoringCase(text, needle, at + 1)) {
        const std::size_t end = at + needle.size();
        const bool endOk = !guardEnd || end == text.size() || !ContinuesName(text[end]);
        const bool startOk = !guardStart || at == 0 || !ContinuesName(text[at - 1]);
        if (endOk && startOk) return at;
    }
    return kNotFound;
}

std::size_t NameSearch::From(std::size_t start) {
    // Whether an occurrence counts depends on the text alone, not on where the
    // search began: the first one at or after start_ is also the first one at
    // or after any later start up to it.
    const bool stillFirst =
        searched_ && start >= start_ && (found_ == kNotFound || found_ >= start);
    if (!stillFirst) {
        found_ = FindName(text_, needle_, start, edge_);
        start_ = start;
        searched_ = true;
    }
    return found_;
}

}  // namespace tagclean
