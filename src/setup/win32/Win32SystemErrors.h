#pragma once

#include "setup/SystemErrors.h"

namespace tagclean::setup {

// GetLastError and FormatMessageA, made as they are asked for.
class Win32SystemErrors final : public SystemErrors {
  public:
    std::uint32_t LastError() override;
    std::uint32_t MessageText(std::uint32_t code, char* buffer, std::uint32_t size) override;
};

}  // namespace tagclean::setup
