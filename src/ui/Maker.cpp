/*
 * Encodes 16-bit character codes as UTF-8, one code at a time, and gathers the maker's name,
 * email, web address and city into one record.
 */
#include "ui/Maker.h"

namespace tagclean {
namespace {

void AppendUtf8(std::string& text, std::uint16_t code) {
    const auto byte = [](unsigned value) { return static_cast<char>(value); };
    if (code < 0x80) {
        text += byte(code);
    } else if (code < 0x800) {
        text += byte(0xC0u | (code >> 6u));
        text += byte(0x80u | (code & 0x3Fu));
    } else {
        // Three bytes reach up to 0xFFFF, so no 16-bit code needs a fourth: 0x20AC becomes E2 82
        // AC.
        text += byte(0xE0u | (code >> 12u));
        text += byte(0x80u | ((code >> 6u) & 0x3Fu));
        text += byte(0x80u | (code & 0x3Fu));
    }
}

}  // namespace

std::string TextFromCodes(std::span<const std::uint16_t> codes) {
    std::string text;
    for (const std::uint16_t code : codes) AppendUtf8(text, code);
    return text;
}

std::string MakerName() { return TextFromCodes(kMakerNameCodes); }

std::string MakerWebAddress() {
    // ASCII codes are already UTF-8, so they are copied unchanged.
    return std::string(kMakerWebAddressCodes.begin(), kMakerWebAddressCodes.end());
}

MakerData ProgramMaker() { return {MakerName(), kMakerEmail, MakerWebAddress(), kMakerCity}; }

}  // namespace tagclean
