/*
 * Carries registry calls from the portable types to the ANSI Win32 functions and hands their
 * status codes back unchanged. The static assertions tie the portable constants to the SDK's
 * values, which lets kinds, access masks and statuses pass through without a translation table.
 * Keys travel as RegKey numbers and are cast back to HKEY for each call. A key obtained from
 * OpenKey or CreateKey stays open until the caller passes it to CloseKey.
 */
#include "setup/win32/Win32Registry.h"

#include <windows.h>

namespace tagclean::setup {

static_assert(kErrorSuccess == ERROR_SUCCESS);
static_assert(kErrorFileNotFound == ERROR_FILE_NOT_FOUND);
static_assert(kErrorAccessDenied == ERROR_ACCESS_DENIED);
static_assert(kErrorInvalidHandle == ERROR_INVALID_HANDLE);
static_assert(kErrorInvalidData == ERROR_INVALID_DATA);
static_assert(kErrorMoreData == ERROR_MORE_DATA);
static_assert(kErrorKeyDeleted == ERROR_KEY_DELETED);
static_assert(kRegNone == REG_NONE);
static_assert(kRegSz == REG_SZ);
static_assert(kRegExpandSz == REG_EXPAND_SZ);
static_assert(kRegBinary == REG_BINARY);
static_assert(kRegDword == REG_DWORD);
static_assert(kRegMultiSz == REG_MULTI_SZ);
static_assert(kKeyQueryValue == KEY_QUERY_VALUE);
static_assert(kKeySetValue == KEY_SET_VALUE);
static_assert(kKeyCreateSubKey == KEY_CREATE_SUB_KEY);
static_assert(kKeyEnumerateSubKeys == KEY_ENUMERATE_SUB_KEYS);
static_assert(kKeyNotify == KEY_NOTIFY);
// A key crosses the portable side as a number; the predefined roots are
// compared with the SDK's in the Wine tests, since a pointer cast cannot be
// checked at compile time.
static_assert(sizeof(RegKey) == sizeof(HKEY));

namespace {

HKEY AsHkey(RegKey key) { return reinterpret_cast<HKEY>(key); }
RegKey AsRegKey(HKEY key) { return reinterpret_cast<RegKey>(key); }

}  // namespace

RegStatus Win32Registry::OpenKey(RegKey root, const std::string& path, RegAccess access,
                                 RegKey& key) {
    // Starts as null so that a failed open does not hand back an uninitialised handle.
    HKEY opened = nullptr;
    const LSTATUS status = ::RegOpenKeyExA(AsHkey(root), path.c_str(), 0, access, &opened);
    key = AsRegKey(opened);
    return status;
}

RegStatus Win32Registry::CreateKey(RegKey root, const std::string& path, RegAccess access,
                                   RegKey& key) {
    SECURITY_ATTRIBUTES security{};
    security.nLength = sizeof security;
    // A null descriptor gives a new key the default security, inherited from its parent key.
    security.lpSecurityDescriptor = nullptr;
    security.bInheritHandle = FALSE;
    HKEY created = nullptr;
    const LSTATUS status =
        ::RegCreateKeyExA(AsHkey(root), path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access,
                          &security, &created, nullptr);
    key = AsRegKey(created);
    return status;
}

RegStatus Win32Registry::SetValue(RegKey key, const std::string& name, RegKind kind,
                                  const std::uint8_t* data, std::uint32_t size) {
    // The size counts bytes and, for text kinds, must include the terminating zero; it is passed
    // on as given.
    return ::RegSetValueExA(AsHkey(key), name.c_str(), 0, kind, data, size);
}

RegStatus Win32Registry::QueryValue(RegKey key, const std::string& name, RegKind& kind,
                                    std::uint8_t* buffer, std::uint32_t& size) {
    DWORD storedKind = kind;
    DWORD storedSize = size;
    const LSTATUS status =
        ::RegQueryValueExA(AsHkey(key), name.c_str(), nullptr, &storedKind, buffer, &storedSize);
    kind = storedKind;
    // Written back on failure too: with ERROR_MORE_DATA it is the size needed, from which a caller
    // can grow its buffer.
    size = storedSize;
    return status;
}

void Win32Registry::CloseKey(RegKey key) { ::RegCloseKey(AsHkey(key)); }

std::uint32_t Win32Registry::ExpandText(const std::string& source, char* destination,
                                        std::uint32_t capacity) {
    // The count includes the terminating zero. A result above `capacity` means the buffer was too
    // small, and 0 means failure.
    return ::ExpandEnvironmentStringsA(source.c_str(), destination, capacity);
}

}  // namespace tagclean::setup
