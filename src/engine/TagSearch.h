#pragma once

#include <cstddef>
#include <string_view>

namespace tagclean {

inline constexpr std::size_t kNotFound = std::string_view::npos;

// The first occurrence of `needle` in `text` at or after `start`, ignoring
// ASCII letter case; kNotFound when there is none. An empty needle is found at
// `start` while `start` lies inside the text.
std::size_t FindIgnoringCase(std::string_view text, std::string_view needle, std::size_t start);

// The first of the bytes `a`, `b` and `c` in `text` at or after `start`;
// kNotFound when there is none. Sixteen bytes at a time: find_first_of calls
// memchr over its set for every byte.
std::size_t FindAnyOf(std::string_view text, std::size_t start, char a, char b, char c);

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

// FindName over one text, again and again with starts that move forward, as
// a rewriter walks a line: a result is reused while it still lies at or after
// the start asked for, so that a long line with many tags is not scanned once
// per tag. Answers exactly what FindName answers.
class NameSearch {
  public:
    NameSearch(std::string_view text, std::string_view needle, NameEdge edge)
        : text_(text), needle_(needle), edge_(edge) {}

    std::size_t From(std::size_t start);

  private:
    std::string_view text_;
    std::string_view needle_;
    NameEdge edge_;
    bool searched_ = false;
    std::size_t start_ = 0;
    std::size_t found_ = kNotFound;
};

}  // namespace tagclean
