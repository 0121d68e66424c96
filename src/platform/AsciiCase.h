#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tagclean {

// The letter case of plain ASCII, by table: what nearly every name on a page
// is written in, so the general mappings are paid only for the rest.

// A byte for each byte: the letters from `from` on, 26 of them, become those
// from `to` on; every other byte stays.
using AsciiCaseTable = std::array<char, 256>;
constexpr AsciiCaseTable MakeAsciiCaseTable(char from, char to) {
    AsciiCaseTable table{};
    for (int i = 0; i < 256; ++i) {
        const bool letter = i >= from && i <= from + 25;
        table[static_cast<std::size_t>(i)] = static_cast<char>(letter ? i - from + to : i);
    }
    return table;
}
inline constexpr AsciiCaseTable kAsciiLower = MakeAsciiCaseTable('A', 'a');
inline constexpr AsciiCaseTable kAsciiUpper = MakeAsciiCaseTable('a', 'A');

// A to Z lowered; every other byte as it is.
inline char AsciiLower(char c) { return kAsciiLower[static_cast<unsigned char>(c)]; }

// The length of the run of ASCII bytes (none above 0x7F) that `text` begins with.
std::size_t AsciiPrefixLength(std::string_view text);

// Appends `ascii` to `out` with A to Z lowered (or a to z raised); every
// other byte as it is.
void AppendAsciiLower(std::string_view ascii, std::string& out);
void AppendAsciiUpper(std::string_view ascii, std::string& out);

}  // namespace tagclean
