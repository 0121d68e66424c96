/*
 * Enumerates the current thread's top-level windows once, at construction, and lists each one it
 * disables for the destructor to undo.
 */
#include "ui/win32/DisabledWindows.h"

namespace tagclean {

DisabledWindows::DisabledWindows(HWND modal) : modal_(modal) {
    ::EnumThreadWindows(::GetCurrentThreadId(), DisableOne, reinterpret_cast<LPARAM>(this));
}

DisabledWindows::~DisabledWindows() {
    for (const HWND window : disabled_) {
        // A listed window may have been destroyed in the meantime.
        if (::IsWindow(window)) ::EnableWindow(window, TRUE);
    }
}

BOOL CALLBACK DisabledWindows::DisableOne(HWND window, LPARAM self) {
    auto& disabling = *reinterpret_cast<DisabledWindows*>(self);
    if (window != disabling.modal_ && ::IsWindowVisible(window) && ::IsWindowEnabled(window)) {
        ::EnableWindow(window, FALSE);
        disabling.disabled_.push_back(window);
    }
    // TRUE asks for the next window.
    return TRUE;
}

}  // namespace tagclean
