#include "platform/PathNames.h"

#include <algorithm>
#include <cctype>

namespace tagclean {
namespace {

constexpr std::string_view kExeExtension = ".exe";

bool EndsWithExe(std::string_view name) {
    if (name.size() < kExeExtension.size()) return false;
    const std::string_view end = name.substr(name.size() - kExeExtension.size());
    return std::equal(end.begin(), end.end(), kExeExtension.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

}  // namespace

std::size_t FileNameStart(std::string_view path) {
    // A plain loop: find_last_of calls memchr over its set for every byte, and
    // a batch's clash report asks this of every path it names.
    std::size_t nameStart = path.size();
    while (nameStart > 0 && path[nameStart - 1] != '/' && path[nameStart - 1] != '\\') {
        --nameStart;
    }
    return nameStart;
}

std::string_view FolderOf(std::string_view path) {
    const std::size_t nameStart = FileNameStart(path);
    return nameStart == 0 ? "." : path.substr(0, nameStart);
}

std::string WithBackslash(std::string_view folder) {
    std::string path(folder);
    if (path.empty() || path.back() != '\\') path += '\\';
    return path;
}

std::string ProgramBaseName(std::string_view path) {
    std::string_view name = path.substr(FileNameStart(path));
    if (EndsWithExe(name)) name.remove_suffix(kExeExtension.size());
    return std::string(name);
}

}  // namespace tagclean
