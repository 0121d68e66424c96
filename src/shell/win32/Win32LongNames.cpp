#include "shell/win32/Win32LongNames.h"

#include <windows.h>

#include <vector>

#include "platform/win32/Win32SystemErrors.h"

namespace tagclean {
namespace {

// Calls `convert` with a buffer that grows until the answer fits.
template <class Convert>
bool Converted(const std::string& name, std::string& result, SystemError& error, Convert convert) {
    std::vector<char> buffer(MAX_PATH);
    for (;;) {
        const DWORD length =
            convert(name.c_str(), static_cast<DWORD>(buffer.size()), buffer.data());
        if (length == 0) {
            Win32SystemErrors errors;
            error = LastSystemError(errors);
            return false;
        }
        if (length < buffer.size()) {
            result.assign(buffer.data(), length);
            return true;
        }
        buffer.resize(length);
    }
}

}  // namespace

bool Win32LongNames::FullLongName(const std::string& name, std::string& longName,
                                  SystemError& error) {
    std::string full;
    if (!Converted(name, full, error, [](const char* in, DWORD size, char* out) {
            return ::GetFullPathNameA(in, size, out, nullptr);
        })) {
        return false;
    }
    return Converted(full, longName, error, [](const char* in, DWORD size, char* out) {
        return ::GetLongPathNameA(in, out, size);
    });
}

}  // namespace tagclean
