#include "batch/HashSlots.h"

#include <cstring>
#include <new>
#include <utility>

#include "batch/KeySort.h"
#include "platform/MemoryHints.h"

namespace tagclean {

namespace {
constexpr std::size_t kFirstSlotCount = 1024;
}  // namespace

HashSlots::HashSlots() : slots_(EmptySlots(kFirstSlotCount)), slotCount_(kFirstSlotCount) {}

// A table uses its pages all over at once: a large one stands on whole large
// pages and asks for them, so that filling it costs a fault per large page,
// not one per small page; a smaller one has its pages made resident at once.
HashSlots::Slots HashSlots::EmptySlots(std::size_t count) {
    const std::size_t bytes = count * sizeof(std::uint64_t);
    const std::align_val_t alignment{bytes >= kLargePageSize ? kLargePageSize : 64};
    auto* slots = static_cast<std::uint64_t*>(::operator new[](bytes, alignment));
    PreferLargePages(slots, bytes);
    FaultInAtOnce(slots, bytes);
    std::memset(slots, 0, bytes);
    return Slots(slots, FreeSlots{alignment});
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
    SortKeys({slots_.get(), kept});
    count_ = 0;
    return {slots_.get(), kept};
}

}  // namespace tagclean
