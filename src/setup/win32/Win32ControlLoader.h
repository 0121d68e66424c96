#pragma once

#include "setup/ControlLoader.h"

namespace tagclean::setup {

// Loads a control file by the full path it is given, never through the
// library search, and calls its DllRegisterServer.
class Win32ControlLoader final : public ControlLoader {
  public:
    std::unique_ptr<ControlLibrary> Load(const std::string& path, SystemError& error) override;
};

}  // namespace tagclean::setup
