#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "batch/ClashIndex.h"

namespace tagclean {

// The texts of the window's folder batch, in the manner of the single
// run's: a line break is one CR, a blank line two.

// How many failures, how many name clashes, and how many files of one clash
// a box names at most.
inline constexpr std::size_t kFailuresShown = 5;
inline constexpr std::size_t kClashesShown = 5;
inline constexpr std::size_t kClashFilesShown = 3;
// How many characters a box shows at most (BoxPaths.h) of a clash's name,
// of a path in a list and of any unbroken run in a failure's reason; of the
// folder's name; and of a failure's reason. With the counts above they keep
// every box within a screen of 1024 x 768, however many and however long
// the names of a site are.
inline constexpr std::size_t kListedPathBound = 40;
inline constexpr std::size_t kFolderNameBound = 80;
inline constexpr std::size_t kReasonBound = 160;

// A page, or a folder that could not be listed, with why it failed.
struct FailedPath {
    std::string Path;
    std::string Reason;  // one line
};

// The folder (or the first of several paths) in lower case, every letter of
// it, as the single run's texts name their file.
std::string FolderName(const std::vector<std::string>& paths);
// "812 bytes", "14.2 KB", "3.0 MB".
std::string SizeText(std::uint64_t bytes);

std::string NoPagesText(std::string_view name);

// The clashes that a question names: at least the first kClashesShown of
// them, put together, and how many there are in all.
struct ShownClashes {
    std::vector<NameClash> First;
    std::size_t Count = 0;
};

// The question before a folder's pages are cleaned. Each clash names its
// first files' paths from `folder` (as CommonFolder gives it).
std::string FolderQuestionText(std::string_view name, std::string_view folder, std::size_t pages,
                               std::uint64_t bytes, const ShownClashes& clashes);

// What became of a folder's pages.
struct FolderSummary {
    std::string Name;
    std::string Folder;                // that failed paths are shown from
    std::size_t Pages = 0;             // that the walk found
    std::size_t Ended = 0;             // begun and ended
    std::size_t Cleaned = 0;           // of those ended
    std::size_t Failed = 0;            // pages and folders
    std::vector<FailedPath> Failures;  // the first kFailuresShown
    bool Stopped = false;
    std::size_t Clashes = 0;
};

std::string FolderSummaryText(const FolderSummary& summary);

}  // namespace tagclean
