/*
 * Converts UTF-8 to UTF-16 in two calls, one to measure and one to fill.
 */
#include "ui/win32/WideText.h"

#include <windows.h>

namespace tagclean {

std::wstring WideFromUtf8(std::string_view text) {
    // MultiByteToWideChar treats a length of zero as an error, so empty text returns here.
    if (text.empty()) return {};
    const int bytes = static_cast<int>(text.size());
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), bytes, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), bytes, wide.data(), length);
    return wide;
}

}  // namespace tagclean
