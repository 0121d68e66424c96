#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tagclean {

// Names and paths as the boxes of a folder's batch show them: from the
// folder that the box names, and cut to a bound, so that no name of a site
// can make a box wider or taller than the screen.

// `text` when it has at most `bound` characters (UTF-8 code points; `bound`
// of 5 or more); else its start and its end around "...", `bound`
// characters in all. A character is never split.
std::string Shortened(std::string_view text, std::size_t bound);

// A path cut to `bound` characters (5 or more): its file name keeps up to
// half of them, or more when its folder needs fewer, and its folder the
// rest, each Shortened. Paths that end in one long name still show where
// they differ.
std::string ShortenedPath(std::string_view path, std::size_t bound);

// `text` with each run of characters between blanks that is longer than
// `bound` Shortened to it: a path within a sentence.
std::string WithRunsShortened(std::string_view text, std::size_t bound);

// A path as the file system names it, normalised lexically as the clash
// index resolves a path: "/" between steps, "." and ".." gone.
std::string Resolved(std::string_view path);

// The deepest folder that holds every one of `folders`, each taken as a
// folder: lexically normalised, "/" between steps. Empty when they share
// none (two drives) or when there are none.
std::string CommonFolder(const std::vector<std::string>& folders);

// A resolved path (normalised, "/" between steps) as a box shows it: from
// `folder`, as CommonFolder gives it, when the path lies below it; else
// whole. With the platform's separator; a URL stays as it is written.
std::string ShownFrom(std::string_view folder, std::string_view resolved);

}  // namespace tagclean
