#pragma once

#include <windows.h>

#include <string>

#include "platform/win32/Handles.h"

namespace tagclean::flatbtn {

// The tooltip control of one button, created with its first non-empty text.
// The button is its one tool; the control watches the button's mouse
// messages itself (TTF_SUBCLASS).
class ButtonTooltip {
  public:
    // Shows `text` from now on; the empty text removes the tool, so that no
    // empty tip pops up. When the tooltip control cannot be created or does
    // not take the tool, the button shows no tip and works on.
    void SetText(HWND button, const std::string& text);

  private:
    UniqueWindow window_;
    bool hasTool_ = false;
};

}  // namespace tagclean::flatbtn
