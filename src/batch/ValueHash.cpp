#include "batch/ValueHash.h"

#include <bit>
#include <cstring>

namespace tagclean {
namespace {

constexpr std::uint64_t kStep = 0x9E3779B97F4A7C15u;
constexpr std::uint64_t kOnes = 0x0101010101010101u;
constexpr std::uint64_t kHighBits = 0x8080808080808080u;

template <typename Word>
Word Load(const char* at) {
    Word word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// The `left` (1 to 7) bytes before `end` as a word, zero above them, as they
// would be copied into one; read in at most two loads, overlapping where
// they must, that stay within the text's `size` bytes: a byte loop here
// costs a name a third of its hash.
std::uint64_t LastWord(const char* end, std::size_t left, std::size_t size) {
    if (size >= 8) return Load<std::uint64_t>(end - 8) >> (64 - 8 * left);
    if (left >= 4) {
        return Load<std::uint32_t>(end - left) | std::uint64_t{Load<std::uint32_t>(end - 4)}
                                                     << (8 * (left - 4));
    }
    if (left >= 2) {
        return Load<std::uint16_t>(end - left) | std::uint64_t{Load<std::uint16_t>(end - 2)}
                                                     << (8 * (left - 2));
    }
    return static_cast<unsigned char>(end[-1]);
}

// MurmurHash3's fmix64: every input bit reaches every output bit.
std::uint64_t Finish(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDu;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53u;
    h ^= h >> 33;
    return h;
}

std::uint64_t AsIs(std::uint64_t word) { return word; }

// A to Z lowered in eight bytes below 0x80 at once: no sum carries into the
// next byte, and bit 0x80 of each marks the capitals, moved down to 0x20.
std::uint64_t LowerAscii(std::uint64_t word) {
    const std::uint64_t fromA = word + (0x80 - 'A') * kOnes;
    const std::uint64_t pastZ = word + (0x80 - 'Z' - 1) * kOnes;
    return word | ((fromA & ~pastZ & kHighBits) >> 2);
}

template <std::uint64_t (*Fold)(std::uint64_t)>
std::uint64_t HashWords(std::string_view bytes, std::uint64_t seed) {
    // The length first, so that "a" and "a\0" differ.
    std::uint64_t h = (seed ^ bytes.size()) * kStep;
    const char* at = bytes.data();
    std::size_t left = bytes.size();
    for (; left >= 8; at += 8, left -= 8) {
        h = (std::rotl(h, 5) ^ Fold(Load<std::uint64_t>(at))) * kStep;
    }
    if (left > 0) h = (std::rotl(h, 5) ^ Fold(LastWord(at + left, left, bytes.size()))) * kStep;
    return Finish(h);
}

}  // namespace

std::uint64_t ValueHash(std::string_view bytes, std::uint64_t seed) {
    return HashWords<AsIs>(bytes, seed);
}

std::uint64_t AsciiLowerCaseHash(std::string_view ascii, std::uint64_t seed) {
    return HashWords<LowerAscii>(ascii, seed);
}

}  // namespace tagclean
