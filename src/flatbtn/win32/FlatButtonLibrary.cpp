#include "flatbtn/win32/FlatButtonLibrary.h"

#include "flatbtn/win32/FlatButton.h"
#include "platform/win32/Win32SystemErrors.h"

namespace tagclean::flatbtn {
namespace {

template <class Proc>
Proc EntryPoint(HMODULE library, const char* name) {
    return reinterpret_cast<Proc>(reinterpret_cast<void*>(::GetProcAddress(library, name)));
}

bool Failed(SystemError& error) {
    Win32SystemErrors errors;
    error = LastSystemError(errors);
    return false;
}

}  // namespace

FlatButtonLibrary FlatButtonLibrary::Load(const std::string& path, SystemError& error) {
    // With a full path the system loads that file and no other; the altered
    // search finds what the control itself needs beside it, not beside us.
    UniqueLibrary library(::LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
    if (!library) Failed(error);
    return FlatButtonLibrary(std::move(library));
}

bool FlatButtonLibrary::Initialize(SystemError& error) {
    const auto initialize =
        EntryPoint<FlatButtonInitializeProc>(library_.get(), "FlatButtonInitialize");
    if (initialize == nullptr || !initialize()) return Failed(error);
    return true;
}

bool FlatButtonLibrary::RegisterServer(std::int32_t& result, SystemError& error) {
    const auto registerServer =
        EntryPoint<FlatButtonRegisterProc>(library_.get(), "DllRegisterServer");
    if (registerServer == nullptr) return Failed(error);
    result = registerServer();
    return true;
}

}  // namespace tagclean::flatbtn
