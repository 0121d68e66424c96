#include "batch/ValueHash.h"

#include <cstring>

namespace tagclean {
namespace {

constexpr std::uint64_t kOnes = 0x0101010101010101u;
constexpr std::uint64_t kHighBits = 0x8080808080808080u;

__extension__ using Product = unsigned __int128;

template <typename Word>
Word Load(const char* at) {
    Word word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// The `left` (1 to 8) bytes before `end` as a word, zero above them, as they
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

Product Multiply(std::uint64_t a, std::uint64_t b) { return Product{a} * b; }
std::uint64_t Low(Product p) { return static_cast<std::uint64_t>(p); }
std::uint64_t High(Product p) { return static_cast<std::uint64_t>(p >> 64); }

// The 128-bit product folded: every bit of either factor reaches the middle
// bits, and both halves are kept.
std::uint64_t Mix(std::uint64_t a, std::uint64_t b) {
    const Product p = Multiply(a, b);
    return Low(p) ^ High(p);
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
std::uint64_t HashWords(std::string_view bytes, std::uint64_t seed, const HashKey& key) {
    const auto [outer, inner] = key.Words;
    std::uint64_t state = Mix(seed ^ outer, inner);
    const char* at = bytes.data();
    const std::size_t size = bytes.size();
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    if (size > 16) {
        std::size_t left = size;
        for (; left > 16; at += 16, left -= 16) {
            state = Mix(Fold(Load<std::uint64_t>(at)) ^ inner,
                        Fold(Load<std::uint64_t>(at + 8)) ^ state);
        }
        // The last sixteen bytes, overlapping the step before where the text
        // does not fill them: the length, taken in below, tells the texts
        // that this would make one apart.
        first = Fold(Load<std::uint64_t>(at + left - 16));
        second = Fold(Load<std::uint64_t>(at + left - 8));
    } else if (size > 8) {
        first = Fold(Load<std::uint64_t>(at));
        second = Fold(LastWord(at + size, size - 8, size));
    } else if (size > 0) {
        first = Fold(LastWord(at + size, size, size));
    }
    const Product last = Multiply(first ^ inner, second ^ state);
    return Mix(Low(last) ^ outer ^ size, High(last) ^ inner);
}

}  // namespace

std::uint64_t ValueHash(std::string_view bytes, std::uint64_t seed, const HashKey& key) {
    return HashWords<AsIs>(bytes, seed, key);
}

std::uint64_t AsciiLowerCaseHash(std::string_view ascii, std::uint64_t seed, const HashKey& key) {
    return HashWords<LowerAscii>(ascii, seed, key);
}

}  // namespace tagclean
