#include "batch/FileNamePattern.h"

#include <string>

#include "platform/LetterCase.h"

namespace tagclean {
namespace {

// Matches bytes: `name` and `pattern` are in one letter case already.
bool MatchesBytes(std::string_view name, std::string_view pattern) {
    std::size_t n = 0;
    std::size_t p = 0;
    // Where the last "*" was and how much of the name it has taken: on a
    // mismatch it takes one byte more. Only the last star ever needs to grow,
    // which keeps the match linear in practice.
    std::size_t starAt = std::string_view::npos;
    std::size_t starTook = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starAt = p++;
            starTook = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (starAt != std::string_view::npos) {
            p = starAt + 1;
            n = ++starTook;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

}  // namespace

bool MatchesPattern(std::string_view name, std::string_view pattern) {
    return MatchesBytes(LowerCase(name), LowerCase(pattern));
}

}  // namespace tagclean
