// The entry points of FLATBTN.OCX; FLATBTN.def exports them by these names.

#include <windows.h>
// After windows.h, which they need.
#include <commctrl.h>
#include <olectl.h>

#include "flatbtn/ServerRegistration.h"
#include "flatbtn/win32/ClassesRootRegistry.h"
#include "flatbtn/win32/FlatButton.h"
#include "flatbtn/win32/FlatButtonWindow.h"
#include "platform/win32/ModulePath.h"

// The linker's symbol for the start of this module's image: its HINSTANCE.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace tagclean::flatbtn {
namespace {

// The results that the registration's callers test for.
static_assert(kSelfRegOk == S_OK);
static_assert(kSelfRegTypeLibError == SELFREG_E_TYPELIB);
static_assert(kSelfRegClassError == SELFREG_E_CLASS);

HINSTANCE ThisModule() { return reinterpret_cast<HINSTANCE>(&__ImageBase); }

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
    return tagclean::flatbtn::RegisterServer(registry,
                                             tagclean::ModulePath(tagclean::flatbtn::ThisModule()));
}

HRESULT WINAPI DllUnregisterServer(void) {
    tagclean::flatbtn::ClassesRootRegistry registry;
    return tagclean::flatbtn::UnregisterServer(registry);
}

}  // extern "C"
