#include "setup/CBoolean.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/LetterCase.h"

namespace tagclean::setup {
namespace {

// "sì" in UTF-8 and in the single-byte Latin code pages.
constexpr std::array<std::string_view, 9> kTrueWords = {"on", "true",      "vero",  "1",  "enabled",
                                                        "si", "s\xC3\xAC", "s\xEC", "yes"};
constexpr std::array<std::string_view, 6> kFalseWords = {"off", "false",    "falso",
                                                         "0",   "disabled", "no"};

bool IsDigitOf(char c, int base) {
    if (c >= '0' && c <= '9') return c - '0' < base;
    const char lower = static_cast<char>(c | 0x20);
    return base == 16 && lower >= 'a' && lower <= 'f';
}

// True when the digits at the start of `text` in `base` make a number other
// than zero. A decimal point may come once; an exponent after the digits
// cannot make a number zero, so it is not read.
bool LeadingNumberIsNotZero(std::string_view text, int base, bool point) {
    for (const char c : text) {
        if (point && c == '.') {
            point = false;
            continue;
        }
        if (!IsDigitOf(c, base)) return false;
        if (c != '0') return true;
    }
    return false;
}

bool NumberIsNotZero(std::string_view text) {
    std::string compact(text);
    std::erase_if(compact, [](char c) { return c == ' ' || c == '\t' || c == '\n'; });
    std::string_view number = compact;
    if (number.size() >= 2 && number[0] == '&') {
        const char radix = static_cast<char>(number[1] | 0x20);
        if (radix == 'h') return LeadingNumberIsNotZero(number.substr(2), 16, false);
        if (radix == 'o') return LeadingNumberIsNotZero(number.substr(2), 8, false);
        return false;
    }
    if (!number.empty() && (number[0] == '+' || number[0] == '-')) number.remove_prefix(1);
    return LeadingNumberIsNotZero(number, 10, true);
}

bool IsOneOf(std::string_view word, const auto& words) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

}  // namespace

bool CBoolean(std::string_view text) {
    const std::string lower = LowerCase(text);
    if (IsOneOf(lower, kTrueWords)) return true;
    if (IsOneOf(lower, kFalseWords)) return false;
    return NumberIsNotZero(text);
}

}  // namespace tagclean::setup
