#include <gtest/gtest.h>

#include "platform/OutOfMemory.h"
#include "platform/SystemErrors.h"

namespace tagclean {
namespace {

// The words a page's failure shows: the system's own, on one line.
TEST(OutOfMemoryError, IsTheSystemsCodeWithItsTextOnOneLine) {
    const SystemError error = OutOfMemoryError();
    EXPECT_NE(error.code, 0);
    EXPECT_FALSE(error.description.empty());
    EXPECT_EQ(WithoutLineEnd(error.description), error.description);
    EXPECT_EQ(error.description.find_first_of("\r\n"), std::string::npos);
}

}  // namespace
}  // namespace tagclean
