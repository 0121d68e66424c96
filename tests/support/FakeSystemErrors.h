#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/SystemErrors.h"

namespace tagclean::testing {

// GetLastError and FormatMessageA: a last error and a table of texts.
class FakeSystemErrors final : public SystemErrors {
  public:
    std::uint32_t lastError = 0;
    std::map<std::uint32_t, std::string> texts;
    // The codes MessageText was asked about.
    std::vector<std::uint32_t> asked;

    std::uint32_t LastError() override { return lastError; }
    std::uint32_t MessageText(std::uint32_t code, char* buffer, std::uint32_t size) override;
};

}  // namespace tagclean::testing
