/*
 * Keeps one tooltip window per button and adds, updates or removes its single tool as the text
 * changes. The window is created on demand and outlives the removal of the tool, so a later text
 * reuses it.
 */
#include "flatbtn/win32/ButtonTooltip.h"

#include <commctrl.h>

namespace tagclean::flatbtn {
namespace {

TOOLINFOA ToolFor(HWND button, const std::string& text) {
    TOOLINFOA tool{};
    // The size that every comctl32 version takes.
    tool.cbSize = TTTOOLINFOA_V2_SIZE;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = button;
    // With TTF_IDISHWND the identifier is the window handle itself. It and `hwnd` name the tool,
    // so adding, updating and deleting must fill both alike.
    tool.uId = reinterpret_cast<UINT_PTR>(button);
    tool.lpszText = const_cast<char*>(text.c_str());
    return tool;
}

}  // namespace

void ButtonTooltip::SetText(HWND button, const std::string& text) {
    if (text.empty()) {
        if (hasTool_) {
            TOOLINFOA tool = ToolFor(button, text);
            ::SendMessageA(window_.get(), TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
            hasTool_ = false;
        }
        return;
    }
    if (!window_) {
        window_.reset(::CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr,
                                        WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, button,
                                        nullptr, nullptr, nullptr));
        if (!window_) return;
    }
    TOOLINFOA tool = ToolFor(button, text);
    if (hasTool_) {
        ::SendMessageA(window_.get(), TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&tool));
        return;
    }
    // A refused tool leaves hasTool_ false, so the next non-empty text tries to add it again.
    hasTool_ = ::SendMessageA(window_.get(), TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool)) != 0;
}

}  // namespace tagclean::flatbtn
