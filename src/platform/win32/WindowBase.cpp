/*
 * Ties a C++ object to a window and carries each message from the system's C-style callbacks to
 * the object's virtual handlers. Creation passes the object's address along; WM_NCCREATE stores it
 * in the window, and Dispatch looks it up again for each later message. Subclassed controls skip
 * that lookup, since their callback receives the address directly. Both routes run the handler
 * inside Handled, which stops exceptions there. WM_NCDESTROY undoes the tie last, after the
 * handler has seen it.
 */
#include "platform/win32/WindowBase.h"

#include <commctrl.h>

#include "platform/OutOfMemory.h"

namespace tagclean {
namespace {

// The offset of the object in the window's extra bytes.
constexpr int kObjectSlot = 0;

}  // namespace

template <typename Handler>
LRESULT WindowBase::Handled(UINT message, Handler handler) noexcept {
    try {
        return handler();
    } catch (...) {
        try {
            OnHandlerFailure(message);
        } catch (...) {  // Not even the telling had room.
        }
        // To the system, -1 from WM_CREATE means destroy the window, so CreateWindowExA then
        // returns null.
        return message == WM_CREATE ? -1 : 0;
    }
}

WindowBase::~WindowBase() {
    // With the slot cleared, Dispatch finds null rather than a dead object. After Detach, window_
    // is already null and this is skipped.
    if (window_ != nullptr) ::SetWindowLongPtrA(window_, kObjectSlot, 0);
}

bool WindowBase::RegisterWindowClass(WNDCLASSEXA windowClass) {
    windowClass.lpfnWndProc = CreatorOwnedProc;
    return Register(windowClass);
}

bool WindowBase::Register(WNDCLASSEXA& windowClass) {
    windowClass.cbSize = sizeof windowClass;
    windowClass.cbWndExtra = sizeof(WindowBase*);
    // A second registration of the same name succeeds but leaves the first class in force, its
    // procedure included.
    return ::RegisterClassExA(&windowClass) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

bool WindowBase::CreateOwnWindow(DWORD exStyle, const char* className, const char* text,
                                 DWORD style, const RECT& place, HWND parent, HINSTANCE instance) {
    // The base's own address: the window procedure reads it back as one.
    WindowBase* const self = this;
    return ::CreateWindowExA(exStyle, className, text, style, place.left, place.top,
                             place.right - place.left, place.bottom - place.top, parent, nullptr,
                             instance, self) != nullptr;
}

void WindowBase::SubclassControl(HWND control, UINT_PTR id) {
    ::SetWindowSubclass(control, ControlProc, id, reinterpret_cast<DWORD_PTR>(this));
}

LRESULT WindowBase::HandleControlMessage(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    return ::DefSubclassProc(control, message, wParam, lParam);
}

LRESULT CALLBACK WindowBase::ControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR id, DWORD_PTR self) {
    // The subclass goes with the control: nothing is left to call into this
    // object once the control is gone.
    if (message == WM_NCDESTROY) ::RemoveWindowSubclass(control, ControlProc, id);
    // The address is used unchecked, so the object must live as long as the control does.
    auto* const base = reinterpret_cast<WindowBase*>(self);
    return base->Handled(
        message, [&] { return base->HandleControlMessage(control, message, wParam, lParam); });
}

void WindowBase::OnHandlerFailure(UINT) {
    const HWND top = ::GetAncestor(window_, GA_ROOT);
    char caption[256] = {};
    ::GetWindowTextA(top, caption, sizeof caption);
    const SystemError error = OutOfMemoryError();
    ::MessageBoxA(top, error.Description.c_str(), caption, MB_OK | MB_ICONERROR);
}

LRESULT CALLBACK WindowBase::CreatorOwnedProc(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        // Attaching before Dispatch lets the object handle WM_NCCREATE itself. Messages sent
        // earlier, such as WM_GETMINMAXINFO, find an empty slot and get the default answer.
        Attach(window, static_cast<WindowBase*>(create->lpCreateParams));
    }
    return Dispatch(window, message, wParam, lParam);
}

void WindowBase::Attach(HWND window, WindowBase* self) {
    if (self == nullptr) return;
    self->window_ = window;
    ::SetWindowLongPtrA(window, kObjectSlot, reinterpret_cast<LONG_PTR>(self));
}

LRESULT WindowBase::Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<WindowBase*>(::GetWindowLongPtrA(window, kObjectSlot));
    if (self == nullptr) return ::DefWindowProcA(window, message, wParam, lParam);
    const LRESULT answer =
        self->Handled(message, [&] { return self->HandleMessage(message, wParam, lParam); });
    // This must follow the handler, which still needs window_, and nothing may touch self
    // afterwards, because Detach may have deleted it.
    if (message == WM_NCDESTROY) self->Detach();
    return answer;
}

void WindowBase::Detach() {
    ::SetWindowLongPtrA(window_, kObjectSlot, 0);
    window_ = nullptr;
    if (ownedByWindow_) delete this;
}

}  // namespace tagclean
