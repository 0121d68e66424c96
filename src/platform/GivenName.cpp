#include "platform/GivenName.h"

#include <string>

namespace tagclean {
namespace {

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// A closing quote goes only when the first quote after the opening character
// is the last character; then an opening quote goes.
std::string_view WithoutQuotes(std::string_view name) {
    if (name.size() >= 2) {
        const std::size_t quote = name.find('"', 1);
        if (quote == name.size() - 1) name.remove_suffix(1);
    }
    if (!name.empty() && name.front() == '"') name.remove_prefix(1);
    return name;
}

}  // namespace

bool GivenFileExists(FileSystem& files, std::string_view name) {
    if (IsBlank(name)) return false;
    if (name.back() == '\\') name.remove_suffix(1);
    name = WithoutQuotes(name);
    return !name.empty() && files.FileExists(std::string(name));
}

bool GivenFolderExists(FileSystem& files, std::string_view name) {
    if (IsBlank(name)) return false;
    name = WithoutQuotes(name);
    return !name.empty() && files.FolderExists(std::string(name));
}

}  // namespace tagclean
