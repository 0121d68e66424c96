#pragma once

#include <string>

namespace tagclean::setup {

// Letters a to z in upper case; the other bytes of the code page stay as
// they are, so that a multi-byte name is never broken.
std::string AsciiUpperCase(std::string text);

}  // namespace tagclean::setup
