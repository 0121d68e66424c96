#include "engine/TagSearch.h"

#include <array>
#include <bit>
#include <cstring>

// SSE2: every x86-64 processor has it, the only kind this program is built for.
#include <emmintrin.h>

#include "platform/AsciiCase.h"

namespace tagclean {
namespace {

// What each byte is to a name, by table: asked of every needle and every
// candidate, so a lookup rather than a chain of ranges.
enum NameByte : unsigned char { kOther = 0, kAlnum = 1, kPunctuation = 2 };
constexpr std::array<unsigned char, 256> kNameBytes = [] {
    std::array<unsigned char, 256> bytes{};
    for (int c = '0'; c <= '9'; ++c) bytes[static_cast<std::size_t>(c)] = kAlnum;
    for (int c = 'a'; c <= 'z'; ++c) bytes[static_cast<std::size_t>(c)] = kAlnum;
    for (int c = 'A'; c <= 'Z'; ++c) bytes[static_cast<std::size_t>(c)] = kAlnum;
    for (const char c : {'-', '_', ':'}) bytes[static_cast<std::size_t>(c)] = kPunctuation;
    return bytes;
}();

bool IsAlnum(char c) { return kNameBytes[static_cast<unsigned char>(c)] == kAlnum; }

// A character that continues an HTML name: "<A" must not match "<A-B" or "<A:B".
bool ContinuesName(char c) { return kNameBytes[static_cast<unsigned char>(c)] != kOther; }

bool MatchesAt(std::string_view text, std::string_view needle, std::size_t at, std::size_t from) {
    for (std::size_t k = from; k < needle.size(); ++k) {
        if (AsciiLower(text[at + k]) != AsciiLower(needle[k])) return false;
    }
    return true;
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The room for the last bytes of a text, searched from a copy: sixteen places
// and the rest of a needle of up to this size less sixteen.
constexpr std::size_t kTailRoom = 64;

// One byte of a needle as sixteen lanes: a letter matches in either case
// (its lower-case form, and 0x20 to set in the text's byte first, which
// maps both cases onto it and nothing else), any other byte only as itself.
struct LaneByte {
    explicit LaneByte(char c)
        : Value(_mm_set1_epi8(AsciiLower(c))), Fold(_mm_set1_epi8(IsLetter(c) ? 0x20 : 0)) {}

    // A bit for each of the sixteen bytes from `at` that is this byte.
    __m128i Matches(const char* at) const {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        return _mm_cmpeq_epi8(_mm_or_si128(bytes, Fold), Value);
    }

    __m128i Value;
    __m128i Fold;
};

}  // namespace

std::size_t FindIgnoringCase(std::string_view text, std::string_view needle, std::size_t start) {
    if (start >= text.size() || needle.size() > text.size() - start) return kNotFound;
    if (needle.empty()) return start;
    const std::size_t last = text.size() - needle.size();
    // Sixteen places at once: a place is a candidate when the text has the
    // needle's first byte there and its last byte where the needle would end,
    // so that a text dense in "<" or "=" is passed without a call or a
    // comparison per such byte. Only candidates are compared whole.
    const LaneByte first(needle.front());
    const LaneByte lastByte(needle.back());
    const char* const base = text.data();
    // The sixteen places from `bytes`, a bit each, that are candidates.
    const auto candidatesAt = [&](const char* bytes) {
        return static_cast<unsigned>(_mm_movemask_epi8(
            _mm_and_si128(first.Matches(bytes), lastByte.Matches(bytes + needle.size() - 1))));
    };
    // The first candidate that is the needle, the lowest bit standing for `from`.
    const auto firstFound = [&](unsigned candidates, std::size_t from) {
        for (; candidates != 0; candidates &= candidates - 1) {
            const std::size_t place = from + static_cast<std::size_t>(std::countr_zero(candidates));
            if (MatchesAt(text, needle, place, 1)) return place;
        }
        return kNotFound;
    };
    std::size_t at = start;
    for (; at + 16 <= last + 1; at += 16) {
        for (unsigned candidates = candidatesAt(base + at); candidates != 0;
             candidates &= candidates - 1) {
            const std::size_t place = at + static_cast<std::size_t>(std::countr_zero(candidates));
            if (MatchesAt(text, needle, place, 1)) return place;
        }
    }
    if (at > last) return kNotFound;
    const std::size_t places = last + 1 - at;  // fewer than sixteen
    // The last places: in a text long enough, from the sixteen that end with
    // the last one, those before them searched already left out; nothing is
    // read beyond the text.
    if (last >= 15) return firstFound(candidatesAt(base + last - 15) >> (16 - places), at);
    // In a short text, from a copy with room after it, so that a short line
    // is not compared place by place.
    if (needle.size() > kTailRoom - 16) {
        for (; at <= last; ++at) {
            if (MatchesAt(text, needle, at, 0)) return at;
        }
        return kNotFound;
    }
    char tail[kTailRoom] = {};
    std::memcpy(tail, base + at, text.size() - at);
    return firstFound(candidatesAt(tail) & ((1u << places) - 1), at);
}

std::size_t FindAnyOf(std::string_view text, std::size_t start, char a, char b, char c) {
    if (start >= text.size()) return kNotFound;
    const __m128i laneA = _mm_set1_epi8(a);
    const __m128i laneB = _mm_set1_epi8(b);
    const __m128i laneC = _mm_set1_epi8(c);
    // A bit for each of the sixteen bytes from `at` that is one of the three.
    const auto foundAt = [&](const char* at) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        return static_cast<unsigned>(_mm_movemask_epi8(
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, laneA), _mm_cmpeq_epi8(bytes, laneB)),
                         _mm_cmpeq_epi8(bytes, laneC))));
    };
    const char* const base = text.data();
    std::size_t at = start;
    for (; at + 16 <= text.size(); at += 16) {
        if (const unsigned found = foundAt(base + at); found != 0) {
            return at + static_cast<std::size_t>(std::countr_zero(found));
        }
    }
    if (at == text.size()) return kNotFound;
    // The last bytes, fewer than sixteen: from the sixteen that end the text
    // when it has them, those searched already left out; else one by one.
    if (text.size() >= 16) {
        const unsigned found = foundAt(base + text.size() - 16) >> (16 - (text.size() - at));
        return found == 0 ? kNotFound : at + static_cast<std::size_t>(std::countr_zero(found));
    }
    for (; at < text.size(); ++at) {
        if (text[at] == a || text[at] == b || text[at] == c) return at;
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
