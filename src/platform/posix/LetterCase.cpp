#include "platform/LetterCase.h"

#include "platform/Utf8Case.h"

namespace tagclean {

// File names here are bytes; UTF-8 is the convention that gives them letters.
std::string LowerCase(std::string_view text) { return Utf8LowerCase(text); }

std::string UpperCase(std::string_view text) { return Utf8UpperCase(text); }

void LowerCaseInto(std::string_view text, std::string& out) { Utf8LowerCaseInto(text, out); }

}  // namespace tagclean
