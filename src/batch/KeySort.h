#pragma once

#include <cstdint>
#include <span>

namespace tagclean {

// Sorts `keys` in place, in ascending order, taking no memory beyond a few
// KiB of stack: a radix partition on the top two bytes, where keys of
// uniform hashes stand, then a comparison sort of each small part. Keys
// whose top bytes are mostly the same are sorted all the same, only without
// the gain.
void SortKeys(std::span<std::uint64_t> keys);

}  // namespace tagclean
