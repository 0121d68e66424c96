/*
 * Loads a library, finds its initialiser by name and runs it; each failing step reads the system
 * error before any cleanup can change it.
 */
#include "ui/win32/FlatButtonLibrary.h"

#include "flatbtn/FlatButton.h"
#include "platform/win32/SystemErrorText.h"

namespace tagclean {

UniqueLibrary LoadFlatButtonLibrary(const std::string& path, SystemError& error) {
    // The flag makes the search for the library's own dependencies start in its folder.
    UniqueLibrary library(::LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
    if (!library) {
        error = LastSystemError();
        return {};
    }
    const auto initialize = reinterpret_cast<FlatButtonInitializeProc>(
        reinterpret_cast<void*>(::GetProcAddress(library.get(), "FlatButtonInitialize")));
    if (initialize == nullptr) {
        error = LastSystemError();
        return {};
    }
    if (!initialize()) {
        error = LastSystemError();
        return {};
    }
    return library;
}

}  // namespace tagclean
