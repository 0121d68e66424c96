/*
 * Checks who owns a handle by what gets closed: the traits append each closed handle to a shared
 * list, and the tests compare that list, order included, with what ownership should have left
 * behind.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/UniqueHandle.h"

namespace tagclean {
namespace {

// Handles 1, 2, 3 ...; 0 is none. Every close is recorded.
std::vector<int> closed;

struct CountedTraits {
    using Handle = int;
    static Handle Empty() { return 0; }
    static void Close(Handle handle) { closed.push_back(handle); }
};
using Counted = UniqueHandle<CountedTraits>;

class UniqueHandleTest : public ::testing::Test {
  protected:
    // The list outlives a test, so leftovers from the one before would break the exact
    // comparisons.
    UniqueHandleTest() { closed.clear(); }
};

TEST_F(UniqueHandleTest, ClosesOnceWhateverPathOwnershipTakes) {
    {
        Counted first(1);
        Counted second(std::move(first));
        EXPECT_FALSE(first);
        Counted third(3);
        third = std::move(second);  // 3 goes, 1 moves on
        EXPECT_EQ(closed, std::vector<int>{3});
        Counted& same = third;
        third = std::move(same);  // a self-move keeps the handle
        EXPECT_EQ(third.get(), 1);
    }
    // The emptied first and second close nothing here; only third still holds 1.
    EXPECT_EQ(closed, (std::vector<int>{3, 1}));
}

TEST_F(UniqueHandleTest, ReleaseGivesTheHandleUpAndResetClosesTheOldOne) {
    Counted handle(4);
    EXPECT_EQ(handle.release(), 4);
    EXPECT_FALSE(handle);
    handle.reset(5);
    handle.reset(6);
    handle.reset();
    // 4 is absent because release gave it up unclosed.
    EXPECT_EQ(closed, (std::vector<int>{5, 6}));
}

}  // namespace
}  // namespace tagclean
