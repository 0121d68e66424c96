#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <stdexcept>

namespace tagclean {

// An open-addressed table of references (32-bit numbers whose meaning its
// user gives, such as where an entry lies), each kept in one 64-bit slot with
// 32 bits of its hash above it: a look-up compares hashes in the slots, eight
// to a cache line, and asks its user about a reference only where they match.
// Its memory is the slots alone, eight bytes each, three quarters full at most.
class HashSlots {
  public:
    HashSlots();

    // The reference kept under `hash` for which `matches(reference)` holds;
    // when there is none, the one `add()` makes, kept under `hash`. Throws
    // std::bad_alloc when the table cannot grow (it is then unchanged), and
    // std::length_error for a reference of all ones, which no slot can hold.
    template <typename Matches, typename Add>
    std::uint32_t FindOrAdd(std::uint32_t hash, Matches matches, Add add) {
        std::size_t at = hash & (slotCount_ - 1);
        for (; slots_[at] != 0; at = (at + 1) & (slotCount_ - 1)) {
            if (HashOf(slots_[at]) == hash && matches(RefOf(slots_[at]))) return RefOf(slots_[at]);
        }
        if ((count_ + 1) * 4 > slotCount_ * 3) at = Grow(hash);
        const std::uint32_t ref = add();
        if (ref == kNoRef) throw std::length_error("a hash table reference out of range");
        slots_[at] = SlotOf(hash, ref);
        ++count_;
        return ref;
    }

    std::size_t Count() const { return count_; }

    // Each reference that `forEachRef(visit)` visits, as `keyOf(reference)`
    // above and the reference below, sorted: the slots' own memory is sorted,
    // so that nothing the size of the table is added to it. The references
    // come in their user's order (that of its storage, say) rather than the
    // table's, so that what `keyOf` reads is read in order, not at random;
    // they must be those the table holds, each once. The table is used up: it
    // lends the answer its memory until it goes, and finds nothing again.
    template <typename ForEachRef, typename KeyOf>
    std::span<const std::uint64_t> SortedBy(ForEachRef forEachRef, KeyOf keyOf) && {
        std::size_t kept = 0;
        forEachRef([&](std::uint32_t ref) {
            if (kept == count_) throw std::length_error("more references than the table holds");
            slots_[kept++] = SlotOf(keyOf(ref), ref);
        });
        return Sorted(kept);
    }

    static std::uint32_t HashOf(std::uint64_t slot) {
        return static_cast<std::uint32_t>(slot >> 32);
    }
    static std::uint32_t RefOf(std::uint64_t slot) { return static_cast<std::uint32_t>(slot) - 1; }

  private:
    static constexpr std::uint32_t kNoRef = 0xFFFFFFFF;

    struct FreeSlots {
        std::align_val_t Alignment;
        void operator()(std::uint64_t* slots) const { ::operator delete[](slots, Alignment); }
    };
    using Slots = std::unique_ptr<std::uint64_t[], FreeSlots>;

    // The reference plus one, so that 0 is an empty slot and a table of
    // zeros is all empty.
    static std::uint64_t SlotOf(std::uint32_t hash, std::uint32_t ref) {
        return std::uint64_t{hash} << 32 | (ref + std::uint64_t{1});
    }
    static Slots EmptySlots(std::size_t count);

    std::size_t EmptySlotFor(std::uint32_t hash) const;
    // Doubles the table; answers the empty slot where `hash` goes now.
    std::size_t Grow(std::uint32_t hash);
    std::span<const std::uint64_t> Sorted(std::size_t kept);

    Slots slots_;
    std::size_t slotCount_;
    std::size_t count_ = 0;
};

}  // namespace tagclean
