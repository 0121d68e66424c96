#include "batch/LexicalPath.h"

#include <algorithm>
#include <cctype>

#include "platform/FileSystem.h"
#include "platform/PathNames.h"

namespace tagclean {
namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

bool HasDrive(std::string_view path) {
    return path.size() >= 2 && IsLetter(path[0]) && path[1] == ':';
}

// A scheme of two or more characters before ":": one letter is a drive.
bool HasScheme(std::string_view value) {
    if (value.empty() || !IsLetter(value[0])) return false;
    for (std::size_t i = 1; i < value.size(); ++i) {
        const char c = value[i];
        if (c == ':') return i >= 2;
        if (!IsLetter(c) && !std::isdigit(static_cast<unsigned char>(c)) && c != '+' && c != '-' &&
            c != '.') {
            return false;
        }
    }
    return false;
}

bool IsAbsolute(std::string_view path) {
    return (!path.empty() && IsSeparator(path[0])) || HasDrive(path);
}

// Writes the root of `path` ("C:", "/", "//", both or none) into `out` and
// answers the rest of the path.
std::string_view TakeRoot(std::string_view path, std::string& out) {
    if (HasDrive(path)) {
        out.append(path.substr(0, 2));
        path.remove_prefix(2);
    }
    if (!path.empty() && IsSeparator(path[0])) {
        // Two leading separators name a network share, which ".." cannot leave.
        const bool share = out.empty() && path.size() >= 2 && IsSeparator(path[1]);
        out.append(share ? "//" : "/");
    }
    return path;
}

// Adds the steps of `path` to the normal path in `out`, whose root takes its
// first `rootSize` characters; `out` never grows past what it needs, so that a
// buffer used again allocates nothing.
void AppendSteps(std::string_view path, std::size_t rootSize, std::string& out) {
    const bool rooted = rootSize > 0;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = start;
        while (end < path.size() && !IsSeparator(path[end])) ++end;
        const std::string_view step = path.substr(start, end - start);
        start = end + 1;
        if (step.empty() || step == ".") continue;
        const std::size_t lastStep =
            out.size() > rootSize ? std::max(out.find_last_of('/') + 1, rootSize) : out.size();
        const bool afterStep = out.size() > rootSize;
        if (step == ".." && afterStep && std::string_view(out).substr(lastStep) != "..") {
            out.resize(lastStep > rootSize ? lastStep - 1 : rootSize);
            continue;
        }
        if (step == ".." && !afterStep && rooted) continue;  // a ".." above the root goes
        if (afterStep) out += '/';
        out.append(step);
    }
}

}  // namespace

void ResolveFromPage(std::string_view page, std::string_view value, std::string& resolved) {
    resolved.clear();
    if (HasScheme(value)) {
        resolved.append(value);
        return;
    }
    if (IsAbsolute(value)) {
        const std::string_view steps = TakeRoot(value, resolved);
        AppendSteps(steps, resolved.size(), resolved);
    } else {
        const std::string_view folder = TakeRoot(page.substr(0, FileNameStart(page)), resolved);
        const std::size_t rootSize = resolved.size();
        AppendSteps(folder, rootSize, resolved);
        AppendSteps(value, rootSize, resolved);
    }
    if (resolved.empty()) resolved.push_back('.');
}

std::string ShownPath(std::string_view resolved) {
    std::string shown(resolved);
    if (!HasScheme(resolved)) std::replace(shown.begin(), shown.end(), '/', kFolderSeparator);
    return shown;
}

std::string ResolveFromPage(std::string_view page, std::string_view value) {
    std::string resolved;
    ResolveFromPage(page, value, resolved);
    return resolved;
}

}  // namespace tagclean
