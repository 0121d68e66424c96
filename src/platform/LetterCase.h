#pragma once

#include <string>
#include <string_view>

namespace tagclean {

// The letter case of texts in the system's code page: what file names,
// computer names and registry texts are written in. That is UTF-8 for the
// program (its manifest asks for it) and for names on POSIX systems.
//
// On Windows the system's own case mapping decides, on the text's UTF-16
// form; elsewhere the Unicode simple case mappings (Utf8Case.h). Every letter
// changes, not only A to Z, and a letter's new form may be longer or shorter
// in bytes. A byte that is no character of the code page stays as it is: a
// name is never broken.
std::string LowerCase(std::string_view text);
std::string UpperCase(std::string_view text);

// LowerCase into `out`, which it replaces: for callers that fold many names,
// one after another. A name of plain ASCII is folded by table into `out`'s
// own storage, without the system's mapping.
void LowerCaseInto(std::string_view text, std::string& out);

}  // namespace tagclean
