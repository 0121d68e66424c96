#include "setup/RegValueLayout.h"

#include <algorithm>

namespace tagclean::setup {
namespace {

void AppendText(RegBytes& bytes, const std::string& text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
    bytes.push_back(0);
}

std::optional<RegBytes> TextBytes(const RegData& value) {
    const auto* text = std::get_if<std::string>(&value);
    if (text == nullptr) return std::nullopt;
    RegBytes bytes;
    AppendText(bytes, *text);
    return bytes;
}

std::optional<RegBytes> ListBytes(const RegData& value) {
    RegTexts texts;
    if (const auto* list = std::get_if<RegTexts>(&value)) {
        texts = *list;
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        texts = {*text};
    } else {
        return std::nullopt;
    }
    RegBytes bytes;
    for (const std::string& text : texts) AppendText(bytes, text);
    bytes.push_back(0);
    return bytes;
}

std::optional<RegBytes> NumberBytes(const RegData& value) {
    const auto* number = std::get_if<std::int32_t>(&value);
    if (number == nullptr) return std::nullopt;
    const auto bits = static_cast<std::uint32_t>(*number);
    return RegBytes{static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
                    static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
}

std::optional<RegBytes> ByteStringBytes(const RegData& value) {
    const auto* bytes = std::get_if<RegBytes>(&value);
    if (bytes == nullptr) return std::nullopt;
    return *bytes;
}

}  // namespace

std::optional<RegBytes> StoredBytes(RegKind kind, const RegData& value) {
    switch (kind) {
        case kRegNone:
            return RegBytes{};
        case kRegSz:
        case kRegExpandSz:
            return TextBytes(value);
        case kRegBinary:
            return ByteStringBytes(value);
        case kRegDword:
            return NumberBytes(value);
        case kRegMultiSz:
            return ListBytes(value);
        default:
            return std::nullopt;
    }
}

std::string TextOf(std::span<const std::uint8_t> data) {
    const auto end = std::find(data.begin(), data.end(), std::uint8_t{0});
    return std::string(data.begin(), end);
}

RegData TextsOf(std::span<const std::uint8_t> data) {
    for (int closing = 0; closing < 2 && !data.empty() && data.back() == 0; ++closing) {
        data = data.first(data.size() - 1);
    }
    if (std::find(data.begin(), data.end(), std::uint8_t{0}) == data.end()) {
        return std::string(data.begin(), data.end());
    }
    RegTexts texts;
    auto start = data.begin();
    for (auto zero = start; zero != data.end(); ++zero) {
        if (*zero != 0) continue;
        texts.emplace_back(start, zero);
        start = zero + 1;
    }
    texts.emplace_back(start, data.end());
    return texts;
}

std::int32_t NumberOf(std::span<const std::uint8_t, 4> data) {
    const std::uint32_t bits = data[0] | (std::uint32_t{data[1]} << 8) |
                               (std::uint32_t{data[2]} << 16) | (std::uint32_t{data[3]} << 24);
    return static_cast<std::int32_t>(bits);
}

}  // namespace tagclean::setup
