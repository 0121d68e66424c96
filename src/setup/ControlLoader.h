#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/SystemError.h"

namespace tagclean::setup {

// A loaded ActiveX control file; unloaded when destroyed.
class ControlLibrary {
  public:
    virtual ~ControlLibrary() = default;
    // Finds the exported DllRegisterServer and calls it; `result` is its
    // HRESULT. False, with the system's error, when there is no such export.
    virtual bool RegisterServer(std::int32_t& result, SystemError& error) = 0;
};

class ControlLoader {
  public:
    virtual ~ControlLoader() = default;
    // Loads the control file at `path`, a full path: never through the
    // library search, which would also find a file planted in the current
    // folder. On failure returns null and fills `error`.
    virtual std::unique_ptr<ControlLibrary> Load(const std::string& path, SystemError& error) = 0;
};

}  // namespace tagclean::setup
