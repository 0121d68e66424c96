#pragma once

#include <cstdint>
#include <string>

namespace tagclean::setup {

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

// The calling thread's last system error code.
std::uint32_t LastSystemError(SystemErrors& errors);

// The system's text for `code`, exactly as written (a line end included), or
// the empty text when there is none. Code 0 gives the empty text without
// asking the system.
std::string SystemErrorText(SystemErrors& errors, std::uint32_t code);

}  // namespace tagclean::setup
