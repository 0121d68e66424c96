#pragma once

#include <optional>
#include <string>
#include <vector>

#include "setup/ControlLoader.h"

namespace tagclean::setup::testing {

// The control file as a script: whether it loads, whether it has its entry
// point, and what DllRegisterServer answers.
class FakeControlLoader final : public ControlLoader {
  public:
    // Set: the file cannot be loaded, with this error.
    std::optional<SystemError> loadError;
    // Set: the file has no DllRegisterServer.
    std::optional<SystemError> missingEntry;
    std::int32_t result = 0;

    // The paths asked for, in order.
    std::vector<std::string> loads;
    int registerCalls = 0;
    // Libraries loaded and not unloaded yet.
    int loaded = 0;

    std::unique_ptr<ControlLibrary> Load(const std::string& path, SystemError& error) override;
};

}  // namespace tagclean::setup::testing
