/*
 * Supplies the key for the batch's hashes: two random words, or a hash of clocks and addresses
 * where drawing them throws.
 */
#include "batch/HashKey.h"

#include <chrono>
#include <exception>
#include <random>
#include <string_view>

#include "batch/ValueHash.h"

namespace tagclean {

HashKey DrawnHashKey() {
    std::random_device source;
    HashKey key;
    // Each draw gives 32 bits, so two fill a word; without the cast the shift would be as wide as
    // its operand, which is undefined.
    for (std::uint64_t& word : key.Words) word = std::uint64_t{source()} << 32 | source();
    return key;
}

HashKey KeyOrMomentKey(HashKey (*draw)()) noexcept {
    try {
        return draw();
    } catch (const std::exception&) {
        // Spread over both words by the hash itself, under a key of fixed
        // words, so that neither is left near zero.
        const int onTheStack = 0;
        const std::uint64_t moment[] = {
            static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()),
            static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()),
            reinterpret_cast<std::uintptr_t>(&onTheStack),
            reinterpret_cast<std::uintptr_t>(&DrawnHashKey),
        };
        const std::string_view bytes(reinterpret_cast<const char*>(moment), sizeof moment);
        const HashKey fixed{{0x9E3779B97F4A7C15u, 0xD6E8FEB86659FD93u}};
        // The seeds 1 and 2 make two different words out of the same 32 bytes.
        return {{ValueHash(bytes, 1, fixed), ValueHash(bytes, 2, fixed)}};
    }
}

const HashKey& ProcessHashKey() {
    // Threads that arrive together wait for one initialisation, so all get the same key.
    static const HashKey key = KeyOrMomentKey(DrawnHashKey);
    return key;
}

}  // namespace tagclean
