#pragma once

#include <cstdint>
#include <string>

namespace tagclean::setup {

// A record of failures that the program does not show. Writing to it never
// fails as far as the caller can see: an entry that cannot be written is lost.
class ErrorLog {
  public:
    virtual ~ErrorLog() = default;
    // `context` names the operation that failed ("Call SaveRegValue");
    // `errorNumber` is 0 for none; `origin` may be empty.
    virtual void LogError(const std::string& context, const std::string& message,
                          std::int32_t errorNumber, const std::string& origin) = 0;
};

}  // namespace tagclean::setup
