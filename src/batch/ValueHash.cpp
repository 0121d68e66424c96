#include "batch/ValueHash.h"

#include <bit>
#include <cstring>

namespace tagclean {
namespace {

constexpr std::uint64_t kStep = 0x9E3779B97F4A7C15u;

std::uint64_t Word(const char* at, std::size_t size) {
    std::uint64_t word = 0;
    std::memcpy(&word, at, size);
    return word;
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

}  // namespace

std::uint64_t ValueHash(std::string_view bytes, std::uint64_t seed) {
    // The length first, so that "a" and "a\0" differ.
    std::uint64_t h = (seed ^ bytes.size()) * kStep;
    const char* at = bytes.data();
    std::size_t left = bytes.size();
    for (; left >= 8; at += 8, left -= 8) h = (std::rotl(h, 5) ^ Word(at, 8)) * kStep;
    if (left > 0) h = (std::rotl(h, 5) ^ Word(at, left)) * kStep;
    return Finish(h);
}

}  // namespace tagclean
