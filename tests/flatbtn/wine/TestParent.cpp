#include "TestParent.h"

#include "flatbtn/FlatButton.h"

namespace tagclean::flatbtn::testing {
namespace {

const char kClassName[] = "FlatButtonTestParent";

}  // namespace

TestParent::TestParent() : brush_(::CreateSolidBrush(kParentColour)) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = ::GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kClassName;
    ::RegisterClassA(&windowClass);  // already there for the second test: fine
    // Message-only: the tests need no display.
    window_.reset(::CreateWindowExA(0, kClassName, "Test parent", 0, 0, 0, 300, 200, HWND_MESSAGE,
                                    nullptr, windowClass.hInstance, this));
}

HWND TestParent::CreateButton(int id, const char* caption, DWORD style, int width, int height) {
    return ::CreateWindowExA(0, FLATBUTTON_CLASS, caption, style, 10, 10, width, height,
                             window_.get(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                             nullptr, nullptr);
}

LRESULT CALLBACK TestParent::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        ::SetWindowLongPtrA(window, GWLP_USERDATA,
                            reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<TestParent*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
    if (self != nullptr && message == WM_COMMAND) {
        self->commands_.push_back({LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)});
        return 0;
    }
    if (self != nullptr && message == WM_CTLCOLORBTN) {
        return reinterpret_cast<LRESULT>(self->brush_.get());
    }
    return ::DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace tagclean::flatbtn::testing
