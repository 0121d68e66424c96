#include "setup/CBoolean.h"

#include <algorithm>
#include <array>
#include <string>

namespace tagclean::setup {
namespace {

// "sì" in UTF-8 and in the single-byte Latin code pages.
constexpr std::array<std::string_view, 9> kTrueWords = {"on", "true",      "vero",  "1",  "enabled",
                                                        "si", "s\xC3\xAC", "s\xEC", "yes"};
constexpr std::array<std::string_view, 6> kFalseWords = {"off", "false",    "falso",
                                                         "0",   "disabled", "no"};

bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t following = 0;
        if (lead < 0x80) continue;
        if ((lead & 0xE0) == 0xC0) {
            following = 1;
        } else if ((lead & 0xF0) == 0xE0) {
            following = 2;
        } else if ((lead & 0xF8) == 0xF0) {
            following = 3;
        } else {
            return false;
        }
        for (std::size_t n = 1; n <= following; ++n) {
            if (i + n >= text.size()) return false;
            if ((static_cast<unsigned char>(text[i + n]) & 0xC0) != 0x80) return false;
        }
        i += following;
    }
    return true;
}

// The Latin capitals with accents are U+00C0 to U+00DE, less the
// multiplication sign U+00D7; each lies 0x20 below its small letter.
bool IsAccentedCapital(unsigned char latin1) {
    return latin1 >= 0xC0 && latin1 <= 0xDE && latin1 != 0xD7;
}

std::string LowerCaseLatin(std::string_view text) {
    std::string lower(text);
    const bool utf8 = IsValidUtf8(text);
    for (std::size_t i = 0; i < lower.size(); ++i) {
        const auto byte = static_cast<unsigned char>(lower[i]);
        if (byte >= 'A' && byte <= 'Z') {
            lower[i] = static_cast<char>(byte + 0x20);
        } else if (utf8 && byte == 0xC3 && i + 1 < lower.size()) {
            // U+00C0 to U+00FF are C3 followed by 0x80 + (code - 0xC0).
            const auto next = static_cast<unsigned char>(lower[i + 1]);
            if (IsAccentedCapital(static_cast<unsigned char>(next + 0x40))) {
                lower[i + 1] = static_cast<char>(next + 0x20);
            }
            ++i;
        } else if (!utf8 && IsAccentedCapital(byte)) {
            lower[i] = static_cast<char>(byte + 0x20);
        }
    }
    return lower;
}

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
    const std::string lower = LowerCaseLatin(text);
    if (IsOneOf(lower, kTrueWords)) return true;
    if (IsOneOf(lower, kFalseWords)) return false;
    return NumberIsNotZero(text);
}

}  // namespace tagclean::setup
