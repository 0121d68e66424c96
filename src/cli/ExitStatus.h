#pragma once

// The exit statuses of tagclean-cli, as --help lists them. Scripts test these
// numbers, so they never change.

namespace tagclean {

// Every file was cleaned (or read whole by a dry run); also --help and --version.
inline constexpr int kExitDone = 0;
// A file failed, a folder could not be listed, a clash report could not be
// written, or the clashes could not all be kept.
inline constexpr int kExitFailed = 1;
// The command line asks for nothing that can be done; nothing was changed.
inline constexpr int kExitUsageError = 2;
// --fail-on-clash found a clash; nothing was changed.
inline constexpr int kExitClashFound = 3;

}  // namespace tagclean
