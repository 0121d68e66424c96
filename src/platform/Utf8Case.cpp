/*
 * Maps the letter case of UTF-8 text by tables of code point runs. Both directions share one loop:
 * the ASCII prefix is appended by table, then each character is decoded, mapped and encoded again.
 * A byte that begins no valid sequence is copied as it is.
 */
#include "platform/Utf8Case.h"

#include <algorithm>
#include <optional>

#include "platform/AsciiCase.h"
#include "platform/Utf8CaseTable.h"

namespace tagclean {
namespace {

struct Decoded {
    char32_t Code;
    std::size_t Length;
};

bool IsContinuation(unsigned char byte) { return (byte & 0xC0u) == 0x80u; }

// The character at the start of `text`, if a valid UTF-8 sequence begins
// there: not overlong, no surrogate, nothing above U+10FFFF.
std::optional<Decoded> DecodeOne(std::string_view text) {
    // `text` must not be empty.
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return Decoded{lead, 1};
    std::size_t length = 0;
    char32_t code = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0u) == 0xC0u) {
        length = 2, code = lead & 0x1Fu, smallest = 0x80;
    } else if ((lead & 0xF0u) == 0xE0u) {
        length = 3, code = lead & 0x0Fu, smallest = 0x800;
    } else if ((lead & 0xF8u) == 0xF0u) {
        length = 4, code = lead & 0x07u, smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    if (text.size() < length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!IsContinuation(byte)) return std::nullopt;
        code = (code << 6) | (byte & 0x3Fu);
    }
    // An overlong form decodes below the smallest code of its length: C1 81 gives 0x41, under
    // 0x80, and is refused.
    if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return std::nullopt;
    }
    return Decoded{code, length};
}

// The code picks the length: 0xE9 becomes C3 A9.
void Encode(char32_t code, std::string& out) {
    const auto byte = [&out](char32_t bits) { out += static_cast<char>(bits); };
    if (code < 0x80) {
        byte(code);
    } else if (code < 0x800) {
        byte(0xC0 | (code >> 6));
        byte(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        byte(0xE0 | (code >> 12));
        byte(0x80 | ((code >> 6) & 0x3F));
        byte(0x80 | (code & 0x3F));
    } else {
        byte(0xF0 | (code >> 18));
        byte(0x80 | ((code >> 12) & 0x3F));
        byte(0x80 | ((code >> 6) & 0x3F));
        byte(0x80 | (code & 0x3F));
    }
}

// `runs` must be sorted by First and must not overlap, since only one run is looked at.
char32_t Mapped(char32_t code, std::span<const CaseRun> runs) {
    // The last run that starts at or before the code.
    const auto after =
        std::upper_bound(runs.begin(), runs.end(), code,
                         [](char32_t c, const CaseRun& run) { return c < run.First; });
    if (after == runs.begin()) return code;
    const CaseRun& run = *(after - 1);
    // With First 0x100 and Stride 2, 0x102 is mapped but 0x101 stays.
    if (code > run.Last || (code - run.First) % run.Stride != 0) return code;
    return static_cast<char32_t>(static_cast<std::int32_t>(code) + run.Delta);
}

void MapCaseInto(std::string_view text, std::span<const CaseRun> runs,
                 void (*appendAscii)(std::string_view, std::string&), std::string& out) {
    // `text` must not view `out`, which is emptied before `text` is read. The reserve is a first
    // guess: a mapped letter may take more bytes.
    out.clear();
    out.reserve(text.size());
    // The ASCII part by table; the mappings only from the first other byte on.
    const std::size_t ascii = AsciiPrefixLength(text);
    appendAscii(text.substr(0, ascii), out);
    text.remove_prefix(ascii);
    while (!text.empty()) {
        const std::optional<Decoded> one = DecodeOne(text);
        if (!one) {
            // Only one byte is passed over, so the next is tried as a fresh start.
            out += text[0];
            text.remove_prefix(1);
            continue;
        }
        // ASCII letters after the prefix come through here too, so `runs` decides their case.
        Encode(Mapped(one->Code, runs), out);
        text.remove_prefix(one->Length);
    }
}

}  // namespace

// The runs and the appender must be of the same case, or a text's prefix and its rest would
// differ.
void Utf8LowerCaseInto(std::string_view text, std::string& out) {
    MapCaseInto(text, LowerCaseRuns(), AppendAsciiLower, out);
}

void Utf8UpperCaseInto(std::string_view text, std::string& out) {
    MapCaseInto(text, UpperCaseRuns(), AppendAsciiUpper, out);
}

std::string Utf8LowerCase(std::string_view text) {
    std::string out;
    Utf8LowerCaseInto(text, out);
    return out;
}

std::string Utf8UpperCase(std::string_view text) {
    std::string out;
    Utf8UpperCaseInto(text, out);
    return out;
}

}  // namespace tagclean
