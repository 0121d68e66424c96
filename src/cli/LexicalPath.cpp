/*
 * Works on paths as text alone, without asking the file system. ResolveFromPage turns a value
 * written in a page into a path, leaving values with a scheme as they are, and NormaliseLexically
 * brings separators, "." and ".." into one form. Paths that differ just in these then compare
 * equal as strings.
 */
#include "cli/LexicalPath.h"

#include <cctype>
#include <vector>

namespace tagclean {
namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// The cast matters: isalpha is undefined for negative values, which a plain char can hold for
// bytes above 127.
bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

bool HasDrive(std::string_view path) {
    return path.size() >= 2 && IsLetter(path[0]) && path[1] == ':';
}

// A scheme of two or more characters before ":": one letter is a drive.
bool HasScheme(std::string_view value) {
    if (value.empty() || !IsLetter(value[0])) return false;
    for (std::size_t i = 1; i < value.size(); ++i) {
        const char c = value[i];
        // The index of the colon is the length before it: "http:" gives 4 and is a scheme, "C:"
        // gives 1 and is not.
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

}  // namespace

std::string NormaliseLexically(std::string_view path) {
    std::string normal;  // the root first, then the steps
    if (HasDrive(path)) {
        normal.append(path.substr(0, 2));
        path.remove_prefix(2);
    }
    if (!path.empty() && IsSeparator(path[0])) {
        // Two leading separators name a network share, which ".." cannot leave.
        const bool share = normal.empty() && path.size() >= 2 && IsSeparator(path[1]);
        normal.append(share ? "//" : "/");
    }
    const bool rooted = !normal.empty();
    std::vector<std::string_view> steps;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = start;
        while (end < path.size() && !IsSeparator(path[end])) ++end;
        const std::string_view step = path.substr(start, end - start);
        if (step == "..") {
            // A ".." takes back the step before it, unless that is itself a kept "..". With
            // nothing to take back, a rooted path drops it and a relative one keeps it:
            // "a/../../b" becomes "../b", "/../b" becomes "/b".
            if (!steps.empty() && steps.back() != "..") {
                steps.pop_back();
            } else if (!rooted) {
                steps.push_back(step);
            }
        } else if (!step.empty() && step != ".") {
            steps.push_back(step);
        }
        start = end + 1;
    }
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (i > 0) normal += '/';
        normal.append(steps[i]);
    }
    return normal.empty() ? "." : normal;
}

std::string ResolveFromPage(std::string_view page, std::string_view value) {
    if (HasScheme(value)) return std::string(value);
    if (IsAbsolute(value)) return NormaliseLexically(value);
    // Cuts the page's name but keeps the separator: page "site/sub/p.htm" and value "../img/a.png"
    // join to "site/sub/../img/a.png", which normalises to "site/img/a.png".
    std::size_t folderEnd = page.size();
    while (folderEnd > 0 && !IsSeparator(page[folderEnd - 1])) --folderEnd;
    return NormaliseLexically(std::string(page.substr(0, folderEnd)) + std::string(value));
}

}  // namespace tagclean
