#include "setup/win32/Win32Clock.h"

#include <windows.h>

namespace tagclean::setup {
namespace {

// The user's locale setting `item`; `fallback` when the system has none.
std::string LocaleText(LCTYPE item, const char* fallback) {
    // A separator has at most four characters (and its zero).
    char text[8] = {};
    const int length = ::GetLocaleInfoA(LOCALE_USER_DEFAULT, item, text, sizeof text);
    if (length <= 1) return fallback;
    return std::string(text, static_cast<std::size_t>(length - 1));
}

}  // namespace

LocalTime Win32Clock::Now() {
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

std::string Win32Clock::DateSeparator() { return LocaleText(LOCALE_SDATE, "/"); }

std::string Win32Clock::TimeSeparator() { return LocaleText(LOCALE_STIME, ":"); }

}  // namespace tagclean::setup
