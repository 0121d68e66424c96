/*
 * Checks the lookup of system error texts and the last error code against a fake that records
 * which codes it was asked for.
 */
#include <gtest/gtest.h>

#include "setup/FakeSystem.h"
#include "setup/SystemErrors.h"

namespace tagclean::setup {
namespace {

using testing::FakeSystemErrors;

TEST(SystemErrors, TheSystemsTextAsWritten) {
    FakeSystemErrors errors;
    errors.texts[5] = "Access is denied.\r\n";
    EXPECT_EQ(SystemErrorText(errors, 5), "Access is denied.\r\n");
    // A code without a text is still passed to the system and answers an empty string.
    EXPECT_EQ(SystemErrorText(errors, 0x80070005u), "");
    EXPECT_EQ(errors.asked, (std::vector<std::uint32_t>{5, 0x80070005u}));
}

TEST(SystemErrors, CodeZeroDoesNotAskTheSystem) {
    FakeSystemErrors errors;
    // A text is planted for code 0, so the empty answer shows that it was not looked up.
    errors.texts[0] = "The operation completed successfully.\r\n";
    EXPECT_EQ(SystemErrorText(errors, 0), "");
    EXPECT_TRUE(errors.asked.empty());
}

TEST(SystemErrors, LastErrorComesFromTheSystem) {
    FakeSystemErrors errors;
    errors.lastError = 1450;
    EXPECT_EQ(LastSystemError(errors), 1450u);
}

}  // namespace
}  // namespace tagclean::setup
