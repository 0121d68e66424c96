#pragma once

#include <cstddef>
#include <string_view>

namespace tagclean {

inline constexpr std::size_t kNotFound = std::string_view::npos;

// The first occurrence of `needle` in `text` at or after `start`, ignoring
// ASCII letter case; kNotFound when there is none. An empty needle is found at
// `start` while `start` lies inside the text.
std::size_t FindIgnoringCase(std::string_view text, std::string_view needle, std::size_t start);

// Which edge of a needle must stand on a name boundary: a tag's opening text
// ("<A") must not run on into a longer name, an attribute ("SRC=") must not be
// the tail of a longer one.
enum class NameEdge { End, Start };

// As FindIgnoringCase, but an occurrence counts only as a whole name, so that
// "<A" is not found in "<ABBR" nor "SRC=" in "DATA-SRC=": when the guarded edge
// of the needle is a letter or digit, the character beyond that edge must not
// be one that continues a name (letter, digit, "-", "_", ":"). The ends of the
// text count as boundaries; an occurrence that does not count is skipped.
std::size_t FindName(std::string_view text, std::string_view needle, std::size_t start,
                     NameEdge edge);

}  // namespace tagclean
