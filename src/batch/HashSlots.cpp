#include "batch/HashSlots.h"

#include <algorithm>
#include <new>
#include <utility>

namespace tagclean {

namespace {
constexpr std::size_t kFirstSlotCount = 1024;
}  // namespace

HashSlots::HashSlots() : slots_(EmptySlots(kFirstSlotCount)), slotCount_(kFirstSlotCount) {}

// calloc takes a large table's memory from the system as pages of zeros,
// which cost nothing until the table uses them.
HashSlots::Slots HashSlots::EmptySlots(std::size_t count) {
    auto* slots = static_cast<std::uint64_t*>(std::calloc(count, sizeof(std::uint64_t)));
    if (slots == nullptr) throw std::bad_alloc();
    return Slots(slots);
}

std::size_t HashSlots::EmptySlotFor(std::uint32_t hash) const {
    std::size_t at = hash & (slotCount_ - 1);
    while (slots_[at] != 0) at = (at + 1) & (slotCount_ - 1);
    return at;
}

std::size_t HashSlots::Grow(std::uint32_t hash) {
    Slots old = std::exchange(slots_, EmptySlots(slotCount_ * 2));
    const std::size_t oldCount = std::exchange(slotCount_, slotCount_ * 2);
    // The hash in each slot places it anew: the user is asked nothing.
    for (std::size_t at = 0; at < oldCount; ++at) {
        if (old[at] != 0) slots_[EmptySlotFor(HashOf(old[at]))] = old[at];
    }
    return EmptySlotFor(hash);
}

std::span<const std::uint64_t> HashSlots::Sorted(std::size_t kept) {
    std::sort(slots_.get(), slots_.get() + kept);
    count_ = 0;
    return {slots_.get(), kept};
}

}  // namespace tagclean
