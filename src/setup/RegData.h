#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace tagclean::setup {

using RegBytes = std::vector<std::uint8_t>;
using RegTexts = std::vector<std::string>;

// A value as the settings store takes and gives it: empty (distinct from the
// empty text), a text, a 32-bit signed number, a byte string or a list of
// texts. Texts are in the system's ANSI code page.
using RegData = std::variant<std::monostate, std::string, std::int32_t, RegBytes, RegTexts>;

}  // namespace tagclean::setup
