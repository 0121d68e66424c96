#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/SystemError.h"

namespace tagclean {

// The system's error codes and its texts for them: GetLastError and
// FormatMessageA, translated and nothing more.
class SystemErrors {
  public:
    virtual ~SystemErrors() = default;

    // The calling thread's last error code.
    virtual std::uint32_t LastError() = 0;

    // FormatMessageA from the system's table (flags 0x1200: from the system,
    // inserts ignored), language 0, into `buffer` of `size` characters.
    // Answers the characters written, 0 when the system has no text.
    virtual std::uint32_t MessageText(std::uint32_t code, char* buffer, std::uint32_t size) = 0;
};

// The system's text for `code`, exactly as written (a line end included), or
// the empty text when there is none. Code 0 gives the empty text without
// asking the system.
std::string SystemErrorText(SystemErrors& errors, std::uint32_t code);

// A system text without the line end (and blanks) it ends with, which a line
// of a message must not keep.
std::string_view WithoutLineEnd(std::string_view text);

// The error `code` with the system's text for it, its line end taken off.
SystemError SystemErrorOf(SystemErrors& errors, std::uint32_t code);

// The calling thread's last error with the system's text for it, its line
// end taken off.
SystemError LastSystemError(SystemErrors& errors);

}  // namespace tagclean
