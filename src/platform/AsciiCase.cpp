/*
 * Finds how far a text is plain ASCII and appends such a run to a string with its case mapped
 * through a 256-entry table.
 */
#include "platform/AsciiCase.h"

#include <cstdint>
#include <cstring>

namespace tagclean {
namespace {

void AppendMapped(std::string_view ascii, std::string& out, const AsciiCaseTable& table) {
    const std::size_t at = out.size();
    out.resize(at + ascii.size());
    // Taken after the resize, which may move the buffer; for the same reason `ascii` must not be a
    // view of `out`.
    char* const to = out.data() + at;
    for (std::size_t i = 0; i < ascii.size(); ++i) {
        to[i] = table[static_cast<unsigned char>(ascii[i])];
    }
}

}  // namespace

std::size_t AsciiPrefixLength(std::string_view text) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    std::size_t at = 0;
    // Eight bytes at a time: a name is mostly ASCII through and through.
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + at, 8);
        // Some byte here is not ASCII; the loop below finds which, and also handles a tail under
        // eight bytes.
        if ((word & kHighBits) != 0) break;
    }
    while (at < text.size() && static_cast<unsigned char>(text[at]) < 0x80) ++at;
    return at;
}

void AppendAsciiLower(std::string_view ascii, std::string& out) {
    AppendMapped(ascii, out, kAsciiLower);
}

void AppendAsciiUpper(std::string_view ascii, std::string& out) {
    AppendMapped(ascii, out, kAsciiUpper);
}

}  // namespace tagclean
