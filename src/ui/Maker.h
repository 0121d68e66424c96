#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace tagclean {

// The character codes of a text, one element per character in reading order.
// Each must fit its element: a name takes any letter of the Basic
// Multilingual Plane (no surrogate pairs), a web address ASCII only. A text
// that breaks this does not compile.
template <class Code, class Char, std::size_t N>
consteval std::array<Code, N - 1> CodesOf(const Char (&text)[N]) {
    std::array<Code, N - 1> codes{};
    for (std::size_t i = 0; i + 1 < N; ++i) {
        const auto code = static_cast<std::uint32_t>(text[i]);
        const bool fits = sizeof(Code) == 1 ? code < 0x80 : code < 0xD800 || code > 0xDFFF;
        if (!fits) throw "a character that its code cannot hold";
        codes[i] = static_cast<Code>(code);
    }
    return codes;
}

// Who made the program, as the About window shows it. Placeholders until the
// program is released: change these four texts and nothing else.
inline constexpr const char* kMakerEmail = "tagclean@example.org";
inline constexpr const char* kMakerCity = "Example City";
inline constexpr auto kMakerNameCodes = CodesOf<std::uint16_t>(u"Tag Cleaner authors");
inline constexpr auto kMakerWebAddressCodes =
    CodesOf<std::uint8_t>("https://example.org/tagclean/");

// The text of 16-bit character codes without surrogates (as CodesOf makes
// them), in UTF-8 like every text of the About window.
std::string TextFromCodes(std::span<const std::uint16_t> codes);

// The maker's name, built from its codes.
std::string MakerName();
// The maker's web address, built from its codes: the text the web link shows
// and opens.
std::string MakerWebAddress();

struct MakerData {
    std::string Name;
    std::string Email;
    std::string WebAddress;
    std::string City;
};

MakerData ProgramMaker();

}  // namespace tagclean
