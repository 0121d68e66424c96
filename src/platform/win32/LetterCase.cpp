#include "platform/LetterCase.h"

#include "platform/AsciiCase.h"
#include "platform/Utf8Case.h"
#include "platform/win32/SystemCase.h"

namespace tagclean {
namespace {

std::string InCodePage(std::string_view text, DWORD mapFlags,
                       std::string (*utf8Rule)(std::string_view),
                       void (*asciiRule)(std::string_view, std::string&)) {
    // Every ANSI code page has ASCII as its first half, and the
    // invariant mapping changes there only A to Z: no round trip through
    // UTF-16 is needed for it.
    if (AsciiPrefixLength(text) == text.size()) {
        std::string out;
        asciiRule(text, out);
        return out;
    }
    if (std::optional<std::string> mapped = SystemCase(text, CP_ACP, mapFlags)) return *mapped;
    // Not valid in the code page. In UTF-8 the characters around the stray
    // bytes still change by the same mappings; in another code page the
    // text's characters cannot be told apart, so it stays whole.
    return ::GetACP() == CP_UTF8 ? utf8Rule(text) : std::string(text);
}

}  // namespace

std::string LowerCase(std::string_view text) {
    return InCodePage(text, LCMAP_LOWERCASE, Utf8LowerCase, AppendAsciiLower);
}

std::string UpperCase(std::string_view text) {
    return InCodePage(text, LCMAP_UPPERCASE, Utf8UpperCase, AppendAsciiUpper);
}

void LowerCaseInto(std::string_view text, std::string& out) {
    if (AsciiPrefixLength(text) == text.size()) {
        out.clear();
        AppendAsciiLower(text, out);
        return;
    }
    out = LowerCase(text);
}

}  // namespace tagclean
