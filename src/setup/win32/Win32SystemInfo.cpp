#include "setup/win32/Win32SystemInfo.h"

#include <windows.h>
// Need the types of windows.h.
#include <lm.h>

#include <algorithm>
#include <string>

namespace tagclean::setup {

static_assert(kVerPlatformWin32s == VER_PLATFORM_WIN32s);
static_assert(kVerPlatformWin32Windows == VER_PLATFORM_WIN32_WINDOWS);
static_assert(kVerPlatformWin32Nt == VER_PLATFORM_WIN32_NT);
static_assert(kUserPrivGuest == USER_PRIV_GUEST);
static_assert(kUserPrivUser == USER_PRIV_USER);
static_assert(kUserPrivAdmin == USER_PRIV_ADMIN);
static_assert(kNerrSuccess == NERR_Success);
static_assert(kNoError == NO_ERROR);
// The record the version rules were written for.
static_assert(sizeof(OSVERSIONINFOA) == 148);
static_assert(sizeof(OSVERSIONINFOA::szCSDVersion) ==
              std::tuple_size_v<decltype(VersionRecord::CsdVersion)>);

namespace {

// An ANSI text in UTF-16, as the account calls take it.
std::wstring Wide(const std::string& text) {
    // MultiByteToWideChar fails for a length of 0, so an empty text is answered before the call.
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    const int length = ::MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
    // A failed conversion gives an empty text, which callers cannot tell from an empty input.
    if (length <= 0) return {};
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, text.data(), size, wide.data(), length);
    return wide;
}

}  // namespace

bool Win32SystemInfo::ReadVersion(VersionRecord& record) {
    OSVERSIONINFOA version{};
    version.dwOSVersionInfoSize = sizeof version;
    if (!::GetVersionExA(&version)) return false;
    record.Major = version.dwMajorVersion;
    record.Minor = version.dwMinorVersion;
    record.Build = version.dwBuildNumber;
    record.PlatformId = version.dwPlatformId;
    std::copy(std::begin(version.szCSDVersion), std::end(version.szCSDVersion),
              record.CsdVersion.begin());
    return true;
}

bool Win32SystemInfo::ComputerName(char* buffer, std::uint32_t& size) {
    DWORD length = size;
    const bool ok = ::GetComputerNameA(buffer, &length) != 0;
    // Written back on failure too: for a buffer that is too small, the system puts the size it
    // needs here.
    size = length;
    return ok;
}

std::uint32_t Win32SystemInfo::NetworkUserName(char* buffer, std::uint32_t& length) {
    DWORD capacity = length;
    const DWORD status = ::WNetGetUserA(nullptr, buffer, &capacity);
    length = capacity;
    return status;
}

std::uint32_t Win32SystemInfo::QueryAccount(const std::string& server, const std::string& user,
                                            std::uint32_t level, NetBuffer& record) {
    const std::wstring wideServer = Wide(server);
    const std::wstring wideUser = Wide(user);
    LPBYTE buffer = nullptr;
    const NET_API_STATUS status =
        ::NetUserGetInfo(wideServer.c_str(), wideUser.c_str(), level, &buffer);
    // Set whatever the status is; it stays null when the call stored no buffer.
    record = buffer;
    return status;
}

std::uint32_t Win32SystemInfo::PrivilegeOf(NetBuffer record) {
    // The record must not be freed yet, and its level must have the layout of USER_INFO_3 up to
    // this field.
    return static_cast<const USER_INFO_3*>(record)->usri3_priv;
}

void Win32SystemInfo::FreeBuffer(NetBuffer record) { ::NetApiBufferFree(record); }

}  // namespace tagclean::setup
