#pragma once

#include <windows.h>

#include <string>

#include "flatbtn/ButtonState.h"

namespace tagclean::flatbtn {

// Everything one paint of a button needs.
struct ButtonFace {
    ButtonStyle Style = ButtonStyle::Text;
    ButtonLook Look;
    Content Content = Content::Caption;
    const std::string* Caption = nullptr;
    HFONT Font = nullptr;
    HBITMAP Picture = nullptr;
    HBRUSH Background = nullptr;
    bool ShowFocus = false;
};

// Draws the whole button into `rect` of `dc`. The text colour already set in
// `dc` is the caption's colour.
void PaintButton(HDC dc, const RECT& rect, const ButtonFace& face);

}  // namespace tagclean::flatbtn
