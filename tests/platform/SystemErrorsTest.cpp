/*
 * Puts a fake with chosen codes and texts in the system's place, so that the expected words do not
 * depend on the machine. SystemErrorText must hand the text on unchanged, while LastSystemError
 * must pair the last code with a trimmed text; the trimming is also checked alone.
 */
#include <gtest/gtest.h>

#include "platform/SystemErrors.h"
#include "support/FakeSystemErrors.h"

namespace tagclean {
namespace {

using testing::FakeSystemErrors;

TEST(SystemErrors, TheSystemsTextAsWritten) {
    FakeSystemErrors errors;
    errors.texts[5] = "Access is denied.\r\n";
    EXPECT_EQ(SystemErrorText(errors, 5), "Access is denied.\r\n");
    EXPECT_EQ(SystemErrorText(errors, 0x80070005u), "");
    // The code without a text was asked for as well, so its empty result is the fake's answer.
    EXPECT_EQ(errors.asked, (std::vector<std::uint32_t>{5, 0x80070005u}));
}

TEST(SystemErrors, CodeZeroDoesNotAskTheSystem) {
    FakeSystemErrors errors;
    errors.texts[0] = "The operation completed successfully.\r\n";
    // The fake has a text for 0, so an empty result shows that it was not used.
    EXPECT_EQ(SystemErrorText(errors, 0), "");
    EXPECT_TRUE(errors.asked.empty());
}

TEST(SystemErrors, LastErrorComesFromTheSystemWithoutItsLineEnd) {
    FakeSystemErrors errors;
    errors.lastError = 1450;
    errors.texts[1450] =
        "Insufficient system resources exist to complete the requested service. \r\n";
    const SystemError error = LastSystemError(errors);
    EXPECT_EQ(error.Code, 1450);
    EXPECT_EQ(error.Description,
              "Insufficient system resources exist to complete the requested service.");
}

TEST(SystemErrors, ALastErrorWithoutTextHasAnEmptyDescription) {
    FakeSystemErrors errors;
    errors.lastError = 0x2000BEEFu;
    const SystemError error = LastSystemError(errors);
    EXPECT_EQ(error.Code, 0x2000BEEF);
    EXPECT_EQ(error.Description, "");
}

TEST(SystemErrors, OnlyTheLineEndAndBlanksAtTheEndGo) {
    EXPECT_EQ(WithoutLineEnd("Access is denied.\r\n"), "Access is denied.");
    // The blank in front and the inner CR LF stay; only the closing run of blank, LF, CR and blank
    // goes.
    EXPECT_EQ(WithoutLineEnd(" Two\r\nlines \n\r "), " Two\r\nlines");
    EXPECT_EQ(WithoutLineEnd("\r\n"), "");
    EXPECT_EQ(WithoutLineEnd(""), "");
}

}  // namespace
}  // namespace tagclean
