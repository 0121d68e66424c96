#pragma once

// FLATBTN.OCX loaded by its full path from the test program's own folder,
// the way the program loads it, with its entry points.

#include <windows.h>

#include <string>

#include "flatbtn/FlatButton.h"

namespace tagclean::flatbtn::testing {

class FlatButtonLibrary {
  public:
    FlatButtonLibrary();
    FlatButtonLibrary(const FlatButtonLibrary&) = delete;
    FlatButtonLibrary& operator=(const FlatButtonLibrary&) = delete;
    ~FlatButtonLibrary();

    // Empty when it could not be loaded; `Error()` then says why.
    explicit operator bool() const { return module_ != nullptr; }
    const std::string& Error() const { return error_; }
    const std::string& Path() const { return path_; }
    HMODULE Module() const { return module_; }

    FlatButtonInitializeProc initialize = nullptr;
    FlatButtonRegisterProc registerServer = nullptr;
    FlatButtonRegisterProc unregisterServer = nullptr;

  private:
    std::string path_;
    std::string error_;
    HMODULE module_ = nullptr;
};

}  // namespace tagclean::flatbtn::testing
