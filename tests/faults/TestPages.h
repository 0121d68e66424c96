#pragma once

#include <cstddef>
#include <string>

namespace tagclean::testing {

// A deterministic HTML page of at least `size` bytes with LF line ends: image
// tags with quoted and unquoted paths of both separators, some of them split
// over two lines, between lines of plain text.
std::string MakePage(std::size_t size);

// What a cleaning run in the default mode makes of `bytes`, cleaned in
// process in a scratch folder.
std::string CleanedByEngine(const std::string& bytes);

// Writes `bytes` as a new file at `path`. A plain rewrite would also change
// every hard link of the old file, and a run leaves the backup as one.
void WriteNewFile(const std::string& path, const std::string& bytes);

// A short name for which of the two whole states `bytes` is, "old" or
// "cleaned", or "torn" for anything else, so that a failed check says what
// was found.
std::string WhichState(const std::string& bytes, const std::string& old,
                       const std::string& cleaned);

}  // namespace tagclean::testing
