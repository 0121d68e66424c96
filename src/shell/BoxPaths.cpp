#include "shell/BoxPaths.h"

#include <algorithm>

#include "batch/LexicalPath.h"
#include "platform/PathNames.h"

namespace tagclean {
namespace {

constexpr std::string_view kEllipsis = "...";

// A byte that continues a UTF-8 character is 10xxxxxx; any other starts one.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

std::size_t Characters(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), StartsCharacter));
}

// The byte where the character numbered `n` (from 0) of `text` starts.
std::size_t ByteOfCharacter(std::string_view text, std::size_t n) {
    std::size_t at = 0;
    for (std::size_t seen = 0; at < text.size(); ++at) {
        if (StartsCharacter(text[at]) && seen++ == n) break;
    }
    return at;
}

// How much of `a` and `b` is the same, ended at a step: "C:/site/a" and
// "C:/site/b" share "C:/site", "/x" and "/y" share the root "/".
std::size_t SharedSteps(std::string_view a, std::string_view b) {
    const std::size_t same = static_cast<std::size_t>(
        std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin());
    const auto endsStep = [same](std::string_view path) {
        return same == path.size() || path[same] == '/';
    };
    if (endsStep(a) && endsStep(b)) return same;
    const std::size_t cut = same == 0 ? std::string_view::npos : a.rfind('/', same - 1);
    if (cut == std::string_view::npos) return 0;
    // A separator that ends a root ("/", "C:/", "//") is part of the folder.
    const bool root = cut == 0 || a[cut - 1] == '/' || (cut == 2 && a[1] == ':');
    return root ? cut + 1 : cut;
}

}  // namespace

std::string Shortened(std::string_view text, std::size_t bound) {
    const std::size_t characters = Characters(text);
    if (characters <= bound) return std::string(text);
    const std::size_t kept = bound - kEllipsis.size();
    const std::size_t head = kept / 2;
    const std::size_t tailStart = ByteOfCharacter(text, characters - (kept - head));
    std::string shortened(text.substr(0, ByteOfCharacter(text, head)));
    shortened += kEllipsis;
    shortened += text.substr(tailStart);
    return shortened;
}

std::string ShortenedPath(std::string_view path, std::size_t bound) {
    if (Characters(path) <= bound) return std::string(path);
    const std::string_view folder = path.substr(0, FileNameStart(path));
    const std::size_t folderCharacters = Characters(folder);
    const std::size_t nameBound =
        std::max(bound / 2, bound > folderCharacters ? bound - folderCharacters : 0);
    const std::string name = Shortened(path.substr(folder.size()), nameBound);
    return Shortened(folder, bound - Characters(name)) + name;
}

std::string WithRunsShortened(std::string_view text, std::size_t bound) {
    std::string shortened;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        shortened += Shortened(text.substr(start, end - start), bound);
        if (end < text.size()) shortened += ' ';
        start = end + 1;
    }
    return shortened;
}

std::string Resolved(std::string_view path) {
    // A value of a page that stands in no folder is resolved from nothing.
    return ResolveFromPage("", path);
}

std::string CommonFolder(const std::vector<std::string>& folders) {
    if (folders.empty()) return "";
    std::string common = Resolved(folders.front());
    for (std::size_t i = 1; i < folders.size() && !common.empty(); ++i) {
        common.resize(SharedSteps(common, Resolved(folders[i])));
    }
    return common;
}

std::string ShownFrom(std::string_view folder, std::string_view resolved) {
    if (folder.empty() || folder == ".") return ShownPath(resolved);
    const std::size_t below = folder.size() + (folder.ends_with('/') ? 0 : 1);
    const bool inside =
        resolved.size() > below && resolved.starts_with(folder) && resolved[below - 1] == '/';
    return ShownPath(inside ? resolved.substr(below) : resolved);
}

}  // namespace tagclean
