// The entry points of FLATBTN.OCX; FLATBTN.def exports them by these names.

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <string>

#include "flatbtn/FlatButton.h"
#include "flatbtn/ServerRegistration.h"
#include "flatbtn/win32/ClassesRootRegistry.h"
#include "flatbtn/win32/FlatButtonWindow.h"

// The linker's symbol for the start of this module's image: its HINSTANCE.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace tagclean::flatbtn {
namespace {

HINSTANCE ThisModule() { return reinterpret_cast<HINSTANCE>(&__ImageBase); }

// The DLL's full path; empty when the system cannot tell it.
std::string ThisModulePath() {
    std::string path(MAX_PATH, '\0');
    // A longer path is cut to the buffer's size; grow until it fits.
    while (path.size() <= 32768) {
        const DWORD length =
            ::GetModuleFileNameA(ThisModule(), path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
    return {};
}

}  // namespace
}  // namespace tagclean::flatbtn

extern "C" {

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved) {
    // On FreeLibrary (not at process end) the class must not outlive its
    // window procedure.
    if (reason == DLL_PROCESS_DETACH && reserved == nullptr) {
        tagclean::flatbtn::UnregisterFlatButtonClass(module);
    }
    return TRUE;
}

BOOL WINAPI FlatButtonInitialize(void) {
    // Only the tooltips need common controls; buttons work without them.
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&controls);
    return tagclean::flatbtn::RegisterFlatButtonClass(tagclean::flatbtn::ThisModule());
}

HRESULT WINAPI DllRegisterServer(void) {
    tagclean::flatbtn::ClassesRootRegistry registry;
    return tagclean::flatbtn::RegisterServer(registry, tagclean::flatbtn::ThisModulePath());
}

HRESULT WINAPI DllUnregisterServer(void) {
    tagclean::flatbtn::ClassesRootRegistry registry;
    return tagclean::flatbtn::UnregisterServer(registry);
}

}  // extern "C"
