#include "shell/win32/Win32LongNames.h"

#include <windows.h>

#include <optional>

#include "platform/win32/SystemPath.h"
#include "platform/win32/Win32SystemErrors.h"

namespace tagclean {
namespace {

// Calls `convert` on the wide form of `name` with a buffer that grows until
// the answer fits. On failure returns false with the system's last error set.
template <class Convert>
bool Converted(const std::string& name, std::wstring& result, Convert convert) {
    const std::optional<std::wstring> wide = SystemPath(name);
    if (!wide) return false;
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            convert(wide->c_str(), static_cast<DWORD>(buffer.size()), buffer.data());
        if (length == 0) return false;
        if (length < buffer.size()) {
            buffer.resize(length);
            result = std::move(buffer);
            return true;
        }
        buffer.resize(length);
    }
}

}  // namespace

bool Win32LongNames::FullLongName(const std::string& name, std::string& longName,
                                  SystemError& error) {
    std::wstring full;
    std::wstring converted;
    // The full path is given again through SystemPath: a relative name may
    // be short and its full path too long for the usual form.
    if (!Converted(name, full,
                   [](const wchar_t* in, DWORD size, wchar_t* out) {
                       return ::GetFullPathNameW(in, size, out, nullptr);
                   }) ||
        !Converted(ProgramText(full), converted, [](const wchar_t* in, DWORD size, wchar_t* out) {
            return ::GetLongPathNameW(in, out, size);
        })) {
        Win32SystemErrors errors;
        error = LastSystemError(errors);
        return false;
    }
    longName = ProgramText(WithoutLongPathPrefix(converted));
    return true;
}

}  // namespace tagclean
