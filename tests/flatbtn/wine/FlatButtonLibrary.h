#pragma once

// FLATBTN.OCX loaded by its full path from the test program's own folder,
// the way the program loads it, with its entry points.

#include <windows.h>

#include <string>

#include "flatbtn/win32/FlatButton.h"
#include "platform/win32/Handles.h"

namespace tagclean::flatbtn::testing {

class FlatButtonLibrary {
  public:
    FlatButtonLibrary();

    // Empty when it could not be loaded; `Error()` then says why.
    explicit operator bool() const { return static_cast<bool>(module_); }
    const std::string& Error() const { return error_; }
    const std::string& Path() const { return path_; }
    HMODULE Module() const { return module_.get(); }

    FlatButtonInitializeProc initialize = nullptr;
    FlatButtonRegisterProc registerServer = nullptr;
    FlatButtonRegisterProc unregisterServer = nullptr;

  private:
    std::string path_;
    std::string error_;
    UniqueLibrary module_;
};

}  // namespace tagclean::flatbtn::testing
