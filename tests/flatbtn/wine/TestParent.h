#pragma once

// A hidden top-level window to hold buttons under test: it records the
// WM_COMMAND messages it gets and paints its buttons' faces teal.

#include <windows.h>

#include <vector>

#include "platform/win32/Handles.h"
#include "platform/win32/WindowBase.h"

namespace tagclean::flatbtn::testing {

struct Command {
    int id;
    int code;
    HWND from;
};

inline const COLORREF kParentColour = RGB(0, 192, 192);

// Wine creates child windows only with a graphics driver, that is an X
// display: the test scripts start Xvfb.
inline const char kNeedsDisplay[] = "no window without an X display (is DISPLAY set?), error ";

class TestParent final : private WindowBase {
  public:
    TestParent();
    ~TestParent() override;

    explicit operator bool() const { return Handle() != nullptr; }
    HWND Window() const { return Handle(); }
    const std::vector<Command>& Commands() const { return commands_; }

    // A button of the control's class with `id`, child of this window.
    HWND CreateButton(int id, const char* caption, DWORD style, int width, int height);

  private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    UniqueBrush brush_;
    std::vector<Command> commands_;
};

}  // namespace tagclean::flatbtn::testing
