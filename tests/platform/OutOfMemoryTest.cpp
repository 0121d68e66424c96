#include <gtest/gtest.h>

#include "platform/OutOfMemory.h"
#include "platform/SystemErrors.h"

namespace tagclean {
namespace {

// The words a page's failure shows: the system's own, on one line.
TEST(OutOfMemoryError, IsTheSystemsCodeWithItsTextOnOneLine) {
    const SystemError error = OutOfMemoryError();
    EXPECT_NE(error.Code, 0);
    EXPECT_FALSE(error.Description.empty());
    EXPECT_EQ(WithoutLineEnd(error.Description), error.Description);
    EXPECT_EQ(error.Description.find_first_of("\r\n"), std::string::npos);
}

}  // namespace
}  // namespace tagclean
