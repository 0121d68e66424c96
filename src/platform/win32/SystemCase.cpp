#include "platform/win32/SystemCase.h"

namespace tagclean {

std::optional<std::string> SystemCase(std::string_view text, UINT codePage, DWORD mapFlags) {
    if (text.empty()) return std::string();
    const int bytes = static_cast<int>(text.size());
    // A byte that is no character must fail the whole text: converted, it
    // would come back as another character and break the name.
    const int length =
        ::MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(), bytes, nullptr, 0);
    if (length <= 0) return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(), bytes, wide.data(), length);

    const int mappedLength = ::LCMapStringEx(LOCALE_NAME_INVARIANT, mapFlags, wide.data(), length,
                                             nullptr, 0, nullptr, nullptr, 0);
    if (mappedLength <= 0) return std::nullopt;
    std::wstring mapped(static_cast<std::size_t>(mappedLength), L'\0');
    if (::LCMapStringEx(LOCALE_NAME_INVARIANT, mapFlags, wide.data(), length, mapped.data(),
                        mappedLength, nullptr, nullptr, 0) != mappedLength) {
        return std::nullopt;
    }

    // UTF-8 holds every character; a code page that has no place for one
    // would put its default character there instead.
    const bool utf8 = codePage == CP_UTF8 || (codePage == CP_ACP && ::GetACP() == CP_UTF8);
    BOOL usedDefault = FALSE;
    BOOL* const defaultUsed = utf8 ? nullptr : &usedDefault;
    const DWORD backFlags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
    const int outLength = ::WideCharToMultiByte(codePage, backFlags, mapped.data(), mappedLength,
                                                nullptr, 0, nullptr, defaultUsed);
    if (outLength <= 0) return std::nullopt;
    std::string out(static_cast<std::size_t>(outLength), '\0');
    ::WideCharToMultiByte(codePage, backFlags, mapped.data(), mappedLength, out.data(), outLength,
                          nullptr, defaultUsed);
    if (usedDefault) return std::nullopt;
    return out;
}

}  // namespace tagclean
