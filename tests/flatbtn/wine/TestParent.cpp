/*
 * Creates the message-only window that holds the buttons under test, and answers what they send to
 * it. If the class or the window cannot be created, Handle() stays null, which a test sees through
 * operator bool. WM_COMMAND is kept in arrival order for Commands().
 */
#include "TestParent.h"

#include "flatbtn/win32/FlatButton.h"

namespace tagclean::flatbtn::testing {
namespace {

const char kClassName[] = "FlatButtonTestParent";

}  // namespace

TestParent::TestParent() : brush_(::CreateSolidBrush(kParentColour)) {
    WNDCLASSEXA windowClass{};
    windowClass.hInstance = ::GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kClassName;
    if (!RegisterWindowClass(windowClass)) return;
    // Message-only: the tests need no display.
    CreateOwnWindow(0, kClassName, "Test parent", 0, {0, 0, 300, 200}, HWND_MESSAGE,
                    windowClass.hInstance);
}

TestParent::~TestParent() {
    // Its buttons go with it, while the brush is still there.
    if (Handle() != nullptr) ::DestroyWindow(Handle());
}

HWND TestParent::CreateButton(int id, const char* caption, DWORD style, int width, int height) {
    // For a child window the menu argument is its control id, which comes back in the low word of
    // WM_COMMAND's wParam.
    return ::CreateWindowExA(0, FLATBUTTON_CLASS, caption, style, 10, 10, width, height, Handle(),
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
}

LRESULT TestParent::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            commands_.push_back({LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)});
            return 0;
        case WM_CTLCOLORBTN:
            // The brush is only lent: brush_ still owns it.
            return reinterpret_cast<LRESULT>(brush_.get());
        default:
            return Default(message, wParam, lParam);
    }
}

}  // namespace tagclean::flatbtn::testing
