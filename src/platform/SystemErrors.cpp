/*
 * Turns an error code into a SystemError by fetching the system's text and trimming its end, and
 * words such an error for messages.
 */
#include "platform/SystemErrors.h"

#include <algorithm>
#include <vector>

namespace tagclean {
namespace {

constexpr std::uint32_t kTextBuffer = 1024;

}  // namespace

std::string FailureText(const SystemError& error) {
    return "Error " + std::to_string(error.Code) + ": " + error.Description;
}

std::string SystemErrorText(SystemErrors& errors, std::uint32_t code) {
    if (code == 0) return {};
    std::vector<char> buffer(kTextBuffer, ' ');
    const std::uint32_t written = errors.MessageText(code, buffer.data(), kTextBuffer);
    // Only the characters written are kept, not the buffer's blanks; 0 written gives the empty
    // text.
    return std::string(buffer.data(), std::min(written, kTextBuffer));
}

std::string_view WithoutLineEnd(std::string_view text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' ')) {
        text.remove_suffix(1);
    }
    return text;
}

SystemError SystemErrorOf(SystemErrors& errors, std::uint32_t code) {
    // The trimmed view points into a temporary, so it is copied within the same expression.
    return {static_cast<long>(code), std::string(WithoutLineEnd(SystemErrorText(errors, code)))};
}

SystemError LastSystemError(SystemErrors& errors) {
    return SystemErrorOf(errors, errors.LastError());
}

}  // namespace tagclean
