/*
 * Upper-cases ASCII letters in its own copy, without consulting the locale.
 */
#include "setup/UpperCase.h"

namespace tagclean::setup {

std::string AsciiUpperCase(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

}  // namespace tagclean::setup
