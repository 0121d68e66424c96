#include "FlatButtonLibrary.h"

namespace tagclean::flatbtn::testing {
namespace {

std::string OwnFolder() {
    char path[MAX_PATH] = {};
    const DWORD length = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path, length);
    return folder.substr(0, folder.find_last_of('\\') + 1);
}

template <class Proc>
Proc EntryPoint(HMODULE module, const char* name) {
    return reinterpret_cast<Proc>(reinterpret_cast<void*>(::GetProcAddress(module, name)));
}

}  // namespace

FlatButtonLibrary::FlatButtonLibrary() : path_(OwnFolder() + "FLATBTN.OCX") {
    module_ = ::LoadLibraryA(path_.c_str());
    if (module_ == nullptr) {
        error_ = "LoadLibraryA(" + path_ + ") failed: " + std::to_string(::GetLastError());
        return;
    }
    initialize = EntryPoint<FlatButtonInitializeProc>(module_, "FlatButtonInitialize");
    registerServer = EntryPoint<FlatButtonRegisterProc>(module_, "DllRegisterServer");
    unregisterServer = EntryPoint<FlatButtonRegisterProc>(module_, "DllUnregisterServer");
}

FlatButtonLibrary::~FlatButtonLibrary() {
    if (module_ != nullptr) ::FreeLibrary(module_);
}

}  // namespace tagclean::flatbtn::testing
