/*
 * Runs the system's own error lookup through the text and last-error helpers: the plain text keeps
 * its line end, the last-error record drops it, and an unknown code gives an empty text.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/win32/Win32SystemErrors.h"

namespace tagclean {
namespace {

TEST(Win32SystemErrors, TheSystemsTextComesWithItsLineEnd) {
    Win32SystemErrors errors;
    const std::string text = SystemErrorText(errors, ERROR_FILE_NOT_FOUND);
    // Guards the substr below: on a text shorter than two characters the unsigned subtraction
    // would wrap and substr would throw.
    ASSERT_GT(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n") << text;
    EXPECT_NE(text.front(), ' ') << "no filling of the buffer";
    EXPECT_EQ(text.find('\0'), std::string::npos);
}

TEST(Win32SystemErrors, ACodeTheSystemDoesNotKnowHasNoText) {
    Win32SystemErrors errors;
    // The customer bit: no system message carries it.
    EXPECT_EQ(SystemErrorText(errors, 0x2000BEEFu), "");
}

TEST(Win32SystemErrors, TheLastErrorIsTheCallingThreads) {
    // Built before SetLastError, so that its construction cannot replace the code under test.
    Win32SystemErrors errors;
    ::SetLastError(ERROR_NO_SYSTEM_RESOURCES);
    EXPECT_EQ(LastSystemError(errors).Code, static_cast<long>(ERROR_NO_SYSTEM_RESOURCES));
}

TEST(Win32SystemErrors, TheLastErrorsTextEndsWithoutALineEnd) {
    Win32SystemErrors errors;
    ::SetLastError(ERROR_FILE_NOT_FOUND);
    const SystemError error = LastSystemError(errors);
    // back() on an empty string is undefined, so the test stops here without a text.
    ASSERT_FALSE(error.Description.empty());
    EXPECT_EQ(error.Description, WithoutLineEnd(SystemErrorText(errors, ERROR_FILE_NOT_FOUND)));
    const char last = error.Description.back();
    EXPECT_TRUE(last != '\r' && last != '\n' && last != ' ') << error.Description;
}

}  // namespace
}  // namespace tagclean
