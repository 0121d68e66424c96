#pragma once

#include <string>
#include <string_view>

namespace tagclean {

// The letter case of a UTF-8 text by the Unicode simple case mappings: one
// character for one, though its new form may take more or fewer bytes ("İ"
// has two, its small "i" one). A byte that is no part of a valid sequence
// stays as it is, so that a name in another encoding is never broken.
std::string Utf8LowerCase(std::string_view text);
std::string Utf8UpperCase(std::string_view text);

// The same into `out`, which it replaces: a caller that maps many texts
// reuses one buffer and allocates only when a text is longer than any before.
void Utf8LowerCaseInto(std::string_view text, std::string& out);
void Utf8UpperCaseInto(std::string_view text, std::string& out);

}  // namespace tagclean
