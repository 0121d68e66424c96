/*
 * Loads the control that lies beside the test program and looks up its three entry points. If
 * loading fails, the reason is kept as text and the entry points stay null.
 */
#include "FlatButtonLibrary.h"

#include "platform/win32/ModulePath.h"

namespace tagclean::flatbtn::testing {
namespace {

template <class Proc>
Proc EntryPoint(HMODULE module, const char* name) {
    // GetProcAddress gives null for a name that is not exported, so the result can be null. The
    // step through void* avoids a compiler warning about casting between unlike function types.
    return reinterpret_cast<Proc>(reinterpret_cast<void*>(::GetProcAddress(module, name)));
}

}  // namespace

FlatButtonLibrary::FlatButtonLibrary() : path_(ModuleFolder(nullptr) + "\\FLATBTN.OCX") {
    module_.reset(::LoadLibraryA(path_.c_str()));
    if (!module_) {
        error_ = "LoadLibraryA(" + path_ + ") failed: " + std::to_string(::GetLastError());
        return;
    }
    initialize = EntryPoint<FlatButtonInitializeProc>(Module(), "FlatButtonInitialize");
    registerServer = EntryPoint<FlatButtonRegisterProc>(Module(), "DllRegisterServer");
    unregisterServer = EntryPoint<FlatButtonRegisterProc>(Module(), "DllUnregisterServer");
}

}  // namespace tagclean::flatbtn::testing
