#pragma once

#include <windows.h>

#include <string>

#include "flatbtn/ButtonState.h"

namespace tagclean::flatbtn {

// Everything one paint of a button needs.
struct ButtonFace {
    ButtonStyle style = ButtonStyle::Text;
    ButtonLook look;
    Content content = Content::Caption;
    const std::string* caption = nullptr;
    HFONT font = nullptr;
    HBITMAP picture = nullptr;
    HBRUSH background = nullptr;
    bool showFocus = false;
};

// Draws the whole button into `rect` of `dc`. The text colour already set in
// `dc` is the caption's colour.
void PaintButton(HDC dc, const RECT& rect, const ButtonFace& face);

}  // namespace tagclean::flatbtn
