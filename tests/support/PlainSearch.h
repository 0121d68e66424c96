#pragma once

#include <cstddef>
#include <string_view>

namespace tagclean::testing {

// The plainest case-blind search, every place compared byte by byte, to hold
// the fast one to; kNotFound (npos) when there is none. Its own letter case,
// so that it shares nothing with what it checks.
inline std::size_t FindByComparingEverywhere(std::string_view text, std::string_view needle,
                                             std::size_t start) {
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    for (std::size_t at = start; at < text.size() && at + needle.size() <= text.size(); ++at) {
        bool same = true;
        for (std::size_t k = 0; k < needle.size() && same; ++k) {
            same = lower(text[at + k]) == lower(needle[k]);
        }
        if (same) return at;
    }
    return std::string_view::npos;
}

}  // namespace tagclean::testing
