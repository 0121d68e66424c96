#include "batch/KeySort.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace tagclean {
namespace {

constexpr unsigned kDigitBits = 8;
constexpr std::size_t kDigits = std::size_t{1} << kDigitBits;
// Below this many keys a comparison sort costs less than a count and a move.
constexpr std::size_t kFewKeys = 64;

unsigned DigitOf(std::uint64_t key, unsigned shift) {
    return static_cast<unsigned>(key >> shift) & (kDigits - 1);
}

// An American flag sort on the digit at `shift`: each key is moved straight
// to its digit's part, so nothing the size of `keys` is needed beside it.
void SortByDigit(std::span<std::uint64_t> keys, unsigned shift, unsigned digitsLeft) {
    if (keys.size() <= kFewKeys || digitsLeft == 0) {
        std::sort(keys.begin(), keys.end());
        return;
    }
    std::array<std::size_t, kDigits> ends{};
    for (const std::uint64_t key : keys) ++ends[DigitOf(key, shift)];
    std::array<std::size_t, kDigits> next{};
    for (std::size_t digit = 0, start = 0; digit < kDigits; ++digit) {
        next[digit] = start;
        start += ends[digit];
        ends[digit] = start;
    }
    for (std::size_t digit = 0; digit < kDigits; ++digit) {
        while (next[digit] < ends[digit]) {
            std::uint64_t key = keys[next[digit]];
            for (unsigned to = DigitOf(key, shift); to != digit; to = DigitOf(key, shift)) {
                std::swap(key, keys[next[to]++]);
            }
            keys[next[digit]++] = key;
        }
    }
    for (std::size_t digit = 0, start = 0; digit < kDigits; start = ends[digit++]) {
        SortByDigit(keys.subspan(start, ends[digit] - start), shift - kDigitBits, digitsLeft - 1);
    }
}

}  // namespace

void SortKeys(std::span<std::uint64_t> keys) { SortByDigit(keys, 64 - kDigitBits, 2); }

}  // namespace tagclean
