#include "platform/win32/ModulePath.h"

#include "platform/PathNames.h"

namespace tagclean {
namespace {

// Long paths ("\\?\" names) go no further.
constexpr std::size_t kLongestPath = 32768;

}  // namespace

std::string ModulePath(HMODULE module) {
    std::string path(MAX_PATH, '\0');
    // A path longer than the buffer comes back cut to its size: grow until
    // it fits.
    while (path.size() <= kLongestPath) {
        const DWORD length =
            ::GetModuleFileNameA(module, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
    return {};
}

std::string ModuleFolder(HMODULE module) {
    const std::string path = ModulePath(module);
    const std::size_t nameStart = FileNameStart(path);
    if (nameStart == 0) return {};
    const bool driveRoot = nameStart == 3 && path[1] == ':';
    return path.substr(0, driveRoot ? nameStart : nameStart - 1);
}

}  // namespace tagclean
