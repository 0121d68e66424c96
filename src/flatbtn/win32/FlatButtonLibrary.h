#pragma once

#include <cstdint>
#include <string>

#include "platform/SystemError.h"
#include "platform/win32/Handles.h"

namespace tagclean::flatbtn {

// The control's file, loaded: what the main window builds its buttons from
// and what the start-up gate registers. Unloaded when destroyed.
class FlatButtonLibrary {
  public:
    FlatButtonLibrary() = default;

    // Loads the control file at `path`, always a full path: a bare name
    // would go through the library search and load any file of that name in
    // the current folder. On failure the library is empty and `error` says
    // why.
    static FlatButtonLibrary Load(const std::string& path, SystemError& error);

    explicit operator bool() const { return static_cast<bool>(library_); }

    // Registers the button's window class (FlatButtonInitialize). False,
    // with the system's error, when the file has no such export or the class
    // cannot be registered.
    bool Initialize(SystemError& error);

    // Calls DllRegisterServer; `result` is its HRESULT. False, with the
    // system's error, when the file has no such export.
    bool RegisterServer(std::int32_t& result, SystemError& error);

  private:
    explicit FlatButtonLibrary(UniqueLibrary library) : library_(std::move(library)) {}

    UniqueLibrary library_;
};

}  // namespace tagclean::flatbtn
