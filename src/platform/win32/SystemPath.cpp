#include "platform/win32/SystemPath.h"

#include <windows.h>

namespace tagclean {
namespace {

constexpr std::wstring_view kLongPrefix = L"\\\\?\\";
constexpr std::wstring_view kLongNetworkPrefix = L"\\\\?\\UNC\\";
constexpr std::wstring_view kDevicePrefix = L"\\\\.\\";
// CreateDirectory's limit, the lowest of the calls: a folder's path must
// leave room below MAX_PATH for an 8.3 name and its separator.
constexpr std::size_t kLongestUsualPath = MAX_PATH - 12;

bool IsHighSurrogate(wchar_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(wchar_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// `text` with each UTF-16 unit that is half of no pair replaced by "?".
std::wstring WithoutLoneSurrogates(std::wstring_view text) {
    std::wstring whole(text);
    for (std::size_t at = 0; at < whole.size(); ++at) {
        if (IsHighSurrogate(whole[at]) && at + 1 < whole.size() && IsLowSurrogate(whole[at + 1])) {
            ++at;
        } else if (IsHighSurrogate(whole[at]) || IsLowSurrogate(whole[at])) {
            whole[at] = L'?';
        }
    }
    return whole;
}

// The "\\?\" form of `path`, made full and normalised by the system; the
// usual form when the system cannot make it full.
std::wstring LongForm(const std::wstring& path) {
    const DWORD needed = ::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (needed == 0) return path;
    std::wstring full(needed, L'\0');
    const DWORD length = ::GetFullPathNameW(path.c_str(), needed, full.data(), nullptr);
    if (length == 0 || length >= needed) return path;
    full.resize(length);
    if (full.starts_with(L"\\\\")) return std::wstring(kLongNetworkPrefix) + full.substr(2);
    return std::wstring(kLongPrefix) + full;
}

}  // namespace

std::optional<std::wstring> SystemPath(std::string_view path) {
    std::wstring wide;
    if (!path.empty()) {
        const int bytes = static_cast<int>(path.size());
        const int length =
            ::MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, path.data(), bytes, nullptr, 0);
        if (length <= 0) return std::nullopt;
        wide.resize(static_cast<std::size_t>(length));
        ::MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, path.data(), bytes, wide.data(),
                              length);
    }
    if (wide.size() <= kLongestUsualPath || wide.starts_with(kLongPrefix) ||
        wide.starts_with(kDevicePrefix)) {
        return wide;
    }
    return LongForm(wide);
}

std::string ProgramText(std::wstring_view text) {
    if (text.empty()) return {};
    const std::wstring whole = WithoutLoneSurrogates(text);
    const UINT codePage = ::GetACP();
    // Best fit would give a character the code page lacks the name of
    // another file ("ŝ" as "s").
    const DWORD flags = codePage == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
    const int units = static_cast<int>(whole.size());
    const int length =
        ::WideCharToMultiByte(codePage, flags, whole.data(), units, nullptr, 0, nullptr, nullptr);
    if (length <= 0) return {};
    std::string narrow(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(codePage, flags, whole.data(), units, narrow.data(), length, nullptr,
                          nullptr);
    return narrow;
}

std::wstring WithoutLongPathPrefix(std::wstring_view path) {
    if (path.starts_with(kLongNetworkPrefix)) {
        return L"\\\\" + std::wstring(path.substr(kLongNetworkPrefix.size()));
    }
    if (path.starts_with(kLongPrefix)) return std::wstring(path.substr(kLongPrefix.size()));
    return std::wstring(path);
}

}  // namespace tagclean
