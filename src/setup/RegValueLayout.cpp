#include "setup/RegValueLayout.h"

#include <algorithm>
#include <charconv>

namespace tagclean::setup {
namespace {

void AppendText(RegBytes& bytes, const std::string& text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
    bytes.push_back(0);
}

// A text as it is, a number as its decimal digits, the empty value as the
// empty text.
std::optional<std::string> AsText(const RegData& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<std::int32_t>(&value)) return std::to_string(*number);
    if (std::holds_alternative<std::monostate>(value)) return std::string();
    return std::nullopt;
}

// A number as it is, or a text that is nothing but a number's decimal
// digits (a minus sign may lead) within 32 bits.
std::optional<std::int32_t> AsNumber(const RegData& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) return *number;
    const auto* text = std::get_if<std::string>(&value);
    if (text == nullptr || text->empty()) return std::nullopt;
    std::int32_t number = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, number);
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

std::optional<RegBytes> TextBytes(const RegData& value) {
    const std::optional<std::string> text = AsText(value);
    if (!text) return std::nullopt;
    RegBytes bytes;
    AppendText(bytes, *text);
    return bytes;
}

std::optional<RegBytes> ListBytes(const RegData& value) {
    RegTexts texts;
    if (const auto* list = std::get_if<RegTexts>(&value)) {
        texts = *list;
    } else if (const std::optional<std::string> text = AsText(value)) {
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
    const std::optional<std::int32_t> number = AsNumber(value);
    if (!number) return std::nullopt;
    const auto bits = static_cast<std::uint32_t>(*number);
    return RegBytes{static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
                    static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
}

// A byte string as it is, a text as its bytes (without a closing zero), the
// empty value as no bytes. A number has no one byte form: 4 bytes or its
// digits would both be guesses.
std::optional<RegBytes> ByteStringBytes(const RegData& value) {
    if (const auto* bytes = std::get_if<RegBytes>(&value)) return *bytes;
    if (const auto* text = std::get_if<std::string>(&value)) {
        return RegBytes(text->begin(), text->end());
    }
    if (std::holds_alternative<std::monostate>(value)) return RegBytes{};
    return std::nullopt;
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
