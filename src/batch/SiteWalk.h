#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileSystem.h"

namespace tagclean {

// The names of the pages below a folder, and of those the open dialog offers.
inline constexpr std::string_view kPagePatterns[] = {"*.htm", "*.html"};

// A file that a run is to clean.
struct WalkedFile {
    std::string Path;
    std::uint64_t Size = 0;  // for the progress of the batch
    bool Found = true;       // false for a named file that is not there
    // Found by listing a folder, as a file and no link: where it lies is
    // known from its folder's place alone (PageFinder::FindInFolder).
    bool Listed = false;
};

struct UnreadableFolder {
    std::string Path;
    SystemError Error;
};

// The files that the paths of a command line stand for.
struct SiteWalk {
    std::vector<WalkedFile> Files;
    std::vector<UnreadableFolder> Unreadable;
    // A folder named without `recursive`, as it was named: nothing else is then walked.
    std::string FolderNotWalked;
};

// The bytes of all of `pages`.
std::uint64_t TotalBytes(const std::vector<WalkedFile>& pages);

// True when a file of this name below a folder is cleaned: it matches
// "*.htm", "*.html" or one of `includePatterns`, and is not one of the
// engine's own backups ("*.bak") or temporary files ("*.tmp").
bool IsPageName(std::string_view name, const std::vector<std::string>& includePatterns);

// Expands `paths` in their order: a file stands for itself (whatever its
// name; a missing one is listed as not found), a folder with `recursive` for
// every page below it by IsPageName, sorted by path. Hidden folders (a
// leading "." or the hidden mark) and symbolic links are neither entered nor
// taken, a link that the listing shows as a file (PageFinder::IsHiddenLink)
// included; a folder that cannot be listed is reported and the walk goes on.
SiteWalk WalkPaths(FileSystem& files, const std::vector<std::string>& paths, bool recursive,
                   const std::vector<std::string>& includePatterns);

}  // namespace tagclean
