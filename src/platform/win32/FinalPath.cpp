#include "platform/win32/FinalPath.h"

#include <winternl.h>

#include <vector>

namespace tagclean {
namespace {

// The handle's object name, the NT path that GetFinalPathNameByHandleW turns
// into a DOS one, when it is of the form "\??\C:\..." that names a drive's
// file (as Wine names every file); false otherwise.
bool ObjectDosPath(HANDLE file, std::wstring& path) {
    // A UNICODE_STRING whose text follows it: the longest path and more.
    std::vector<unsigned char> buffer(sizeof(UNICODE_STRING) + 65536 * sizeof(wchar_t));
    ULONG length = 0;
    const NTSTATUS status =
        ::NtQueryObject(file, static_cast<OBJECT_INFORMATION_CLASS>(1 /* ObjectNameInformation */),
                        buffer.data(), static_cast<ULONG>(buffer.size()), &length);
    if (!NT_SUCCESS(status)) return false;
    const auto* name = reinterpret_cast<const UNICODE_STRING*>(buffer.data());
    const std::wstring_view text(name->Buffer, name->Length / sizeof(wchar_t));
    constexpr std::wstring_view kDosDevices = L"\\??\\";
    const bool drivePath = text.size() > kDosDevices.size() + 2 && text.starts_with(kDosDevices) &&
                           text[kDosDevices.size() + 1] == L':';
    if (!drivePath) return false;
    path = L"\\\\?\\" + std::wstring(text.substr(kDosDevices.size()));
    return true;
}

}  // namespace

bool FinalPath(HANDLE file, std::wstring& path) {
    std::wstring reached(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            ::GetFinalPathNameByHandleW(file, reached.data(), static_cast<DWORD>(reached.size()),
                                        FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length == 0) {
            // Wine 8 asks for the name into a buffer of MAX_PATH and fails
            // past it, where Windows tells the size it needs; the name it
            // would have turned into the DOS form is asked here at any length.
            if (::GetLastError() == ERROR_MORE_DATA && ObjectDosPath(file, path)) return true;
            return false;
        }
        // A buffer too small is told the size it needs, its end included.
        const bool fitted = length < reached.size();
        reached.resize(length);
        if (fitted) break;
    }
    path = std::move(reached);
    return true;
}

}  // namespace tagclean
