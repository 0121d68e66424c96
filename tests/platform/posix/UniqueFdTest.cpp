/*
 * Checks that a descriptor owner counts a failed open as empty and closes a real descriptor when
 * its scope ends.
 */
#include <fcntl.h>
#include <gtest/gtest.h>

#include "platform/posix/UniqueFd.h"

namespace tagclean {
namespace {

bool IsOpen(int fd) { return ::fcntl(fd, F_GETFD) != -1; }

TEST(UniqueFd, AFailedOpenIsNoDescriptorAndAnOpenOneIsClosedWhenItGoes) {
    EXPECT_FALSE(UniqueFd(::open("/no such folder/no such file", O_RDONLY)));
    int fd = -1;
    {
        const UniqueFd owned(::open("/dev/null", O_RDONLY | O_CLOEXEC));
        ASSERT_TRUE(owned);
        // Kept outside the block, since the owner is gone by the last check.
        fd = owned.get();
        EXPECT_TRUE(IsOpen(fd));
    }
    EXPECT_FALSE(IsOpen(fd));
}

}  // namespace
}  // namespace tagclean
