#pragma once

#include "platform/SystemErrors.h"

namespace tagclean {

// GetLastError and FormatMessageA, made as they are asked for. It holds
// nothing, so a failing call's caller makes one where it needs the error.
class Win32SystemErrors final : public SystemErrors {
  public:
    std::uint32_t LastError() override;
    std::uint32_t MessageText(std::uint32_t code, char* buffer, std::uint32_t size) override;
};

}  // namespace tagclean
