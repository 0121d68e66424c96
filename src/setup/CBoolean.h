#pragma once

#include <string_view>

namespace tagclean::setup {

// Reads a stored text as a Boolean. Compared whole, without trimming and
// without regard to case (every letter, LetterCase.h): "on", "true", "vero", "1",
// "enabled", "si", "sì", "yes" are true; "off", "false", "falso", "0",
// "disabled", "no" are false. Any other text is true when the number it
// begins with is not zero; blanks, tabs and line feeds inside it do not
// count, and "&H" and "&O" begin hexadecimal and octal digits. A text that
// begins with no number, the empty text among them, is false.
//
// The text is in the ANSI code page, which may be UTF-8 (the program asks
// for it, but systems before Windows 10 1903 do not grant it) or a
// single-byte Latin one: "sì" is known in both.
bool CBoolean(std::string_view text);

}  // namespace tagclean::setup
