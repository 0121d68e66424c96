#pragma once

#include <array>
#include <cstdint>

namespace tagclean {

// The secret that the batch's hashes are keyed with. A table probed on a hash
// that anyone can compute can be made quadratic by a page written for it
// offline; under a key that no page can know, which texts share a slot is
// not known before the run.
struct HashKey {
    std::array<std::uint64_t, 2> Words{};
    bool operator==(const HashKey&) const = default;
};

// A key drawn from the system's random source (std::random_device: the
// processor's or the kernel's generator on Linux; rand_s, that is
// RtlGenRandom, under MinGW, which Wine serves from the kernel's). Throws
// std::system_error (or another std::exception) where the system has none.
HashKey DrawnHashKey();

// The key that `draw` gives; where it throws, a key of the clock and of the
// addresses the system gave this process: no secret as a random draw is, but
// nothing a page could have been written against before the run.
HashKey KeyOrMomentKey(HashKey (*draw)()) noexcept;

// This process's key, drawn once on first use: every table of a run hashes
// with it, and no two runs need share it (nothing a run keeps or tells
// depends on where a hash puts a text).
const HashKey& ProcessHashKey();

}  // namespace tagclean
