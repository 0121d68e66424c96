#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tagclean {

// The letter case of plain ASCII, by table: what nearly every name on a page
// is written in, so the general mappings are paid only for the rest.

// The length of the run of ASCII bytes (none above 0x7F) that `text` begins with.
std::size_t AsciiPrefixLength(std::string_view text);

// Appends `ascii` to `out` with A to Z lowered (or a to z raised); every
// other byte as it is.
void AppendAsciiLower(std::string_view ascii, std::string& out);
void AppendAsciiUpper(std::string_view ascii, std::string& out);

}  // namespace tagclean
