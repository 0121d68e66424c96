#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "batch/HashSlots.h"

namespace tagclean {
namespace {

// Many references, a few hashes shared by several: each is found again after
// the table has grown, and the sort hands back each once, by key.
TEST(HashSlots, FindsEveryReferenceAfterGrowingAndSortsThemInPlace) {
    constexpr std::uint32_t kRefs = 5000;
    const auto hashOf = [](std::uint32_t ref) { return ref % 1700 * 2654435761u; };
    HashSlots slots;
    for (std::uint32_t ref = 0; ref < kRefs; ++ref) {
        const auto no = [](std::uint32_t) { return false; };
        ASSERT_EQ(slots.FindOrAdd(hashOf(ref), no, [&] { return ref; }), ref);
    }
    for (std::uint32_t ref = 0; ref < kRefs; ++ref) {
        const auto same = [&](std::uint32_t other) { return other == ref; };
        const auto none = []() -> std::uint32_t { throw std::logic_error("added again"); };
        ASSERT_EQ(slots.FindOrAdd(hashOf(ref), same, none), ref);
    }
    EXPECT_EQ(slots.Count(), kRefs);
    // By the key (the reference's last digit), then by the reference, from
    // the references given backwards.
    const auto backwards = [&](const auto& visit) {
        for (std::uint32_t ref = kRefs; ref-- > 0;) visit(ref);
    };
    std::vector<std::uint32_t> sorted;
    for (const std::uint64_t key :
         std::move(slots).SortedBy(backwards, [](std::uint32_t ref) { return ref % 10; })) {
        EXPECT_EQ(HashSlots::HashOf(key), HashSlots::RefOf(key) % 10);
        sorted.push_back(HashSlots::RefOf(key));
    }
    ASSERT_EQ(sorted.size(), kRefs);
    for (std::size_t i = 0; i < kRefs; ++i) {
        EXPECT_EQ(sorted[i], i % 500 * 10 + i / 500) << i;
    }
}

// The one reference no slot can hold is refused, not wrapped to an empty slot.
TEST(HashSlots, RefusesTheReferenceOfAllOnes) {
    HashSlots slots;
    const auto no = [](std::uint32_t) { return false; };
    EXPECT_THROW(slots.FindOrAdd(7, no, [] { return std::uint32_t{0xFFFFFFFF}; }),
                 std::length_error);
    EXPECT_EQ(slots.FindOrAdd(7, no, [] { return std::uint32_t{0xFFFFFFFE}; }), 0xFFFFFFFEu);
    EXPECT_EQ(slots.Count(), 1u);
}

}  // namespace
}  // namespace tagclean
