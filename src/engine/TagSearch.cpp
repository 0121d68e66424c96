#include "engine/TagSearch.h"

#include <array>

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

bool MatchesAt(std::string_view text, std::string_view needle, std::size_t at) {
    for (std::size_t k = 1; k < needle.size(); ++k) {
        if (Lower(text[at + k]) != Lower(needle[k])) return false;
    }
    return true;
}

}  // namespace

std::size_t FindIgnoringCase(std::string_view text, std::string_view needle, std::size_t start) {
    if (start >= text.size() || needle.size() > text.size() - start) return kNotFound;
    if (needle.empty()) return start;
    const unsigned char first = Lower(needle[0]);
    const std::size_t last = text.size() - needle.size();
    for (std::size_t at = start; at <= last; ++at) {
        if (Lower(text[at]) == first && MatchesAt(text, needle, at)) return at;
    }
    return kNotFound;
}

std::size_t FindName(std::string_view text, std::string_view needle, std::size_t start,
                     NameEdge edge) {
    const bool guardEnd = edge == NameEdge::End && !needle.empty() && IsAlnum(needle.back());
    const bool guardStart =
        edge == NameEdge::Start && !needle.empty() && IsAlnum(needle.front());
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
    const bool stillFirst = searched_ && start >= start_ && (found_ == kNotFound || found_ >= start);
    if (!stillFirst) {
        found_ = FindName(text_, needle_, start, edge_);
        start_ = start;
        searched_ = true;
    }
    return found_;
}

}  // namespace tagclean
