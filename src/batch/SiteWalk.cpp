#include "batch/SiteWalk.h"

#include <algorithm>

#include "batch/FileNamePattern.h"
#include "engine/PagePath.h"
#include "platform/ExistFile.h"
#include "platform/PathNames.h"

namespace tagclean {
namespace {

// What the engine itself leaves beside a page; never pages of their own.
constexpr std::string_view kEngineFiles[] = {"*.bak", "*.tmp"};

bool IsHidden(const FolderEntry& entry) { return entry.hiddenMark || entry.name.starts_with('.'); }

class Walker {
  public:
    Walker(FileSystem& files, const std::vector<std::string>& includePatterns, SiteWalk& walk)
        : files_(files), finder_(files), includePatterns_(includePatterns), walk_(walk) {}

    // Appends the pages below `folder`, sorted by path.
    void WalkFolder(const std::string& folder) {
        const std::size_t first = walk_.files.size();
        Enter(folder);
        std::sort(walk_.files.begin() + static_cast<std::ptrdiff_t>(first), walk_.files.end(),
                  [](const WalkedFile& a, const WalkedFile& b) { return a.path < b.path; });
    }

  private:
    void Enter(const std::string& folder) {
        std::vector<FolderEntry> entries;
        SystemError error;
        if (!files_.ListFolder(folder, entries, error)) {
            walk_.unreadable.push_back({folder, error});
            return;
        }
        for (const FolderEntry& entry : entries) {
            if (entry.kind == FolderEntry::Kind::Folder && !IsHidden(entry)) {
                Enter(JoinPath(folder, entry.name));
            } else if (entry.kind == FolderEntry::Kind::File &&
                       IsPageName(entry.name, includePatterns_)) {
                TakePage(JoinPath(folder, entry.name), entry.size);
            }
        }
    }

    // Only a name the walk would take is asked whether it is a link: that
    // costs opening it where the listing cannot tell.
    void TakePage(std::string path, std::uint64_t size) {
        if (finder_.IsHiddenLink(path)) return;
        walk_.files.push_back({std::move(path), size, true, true});
    }

    FileSystem& files_;
    PageFinder finder_;
    const std::vector<std::string>& includePatterns_;
    SiteWalk& walk_;
};

std::uint64_t SizeOf(FileSystem& files, const std::string& path) {
    SystemError ignored;  // Only the progress bar is the poorer for it.
    std::uint64_t size = 0;
    auto input = files.OpenForReading(path, ignored);
    if (!input || !input->Size(size, ignored)) return 0;
    return size;
}

}  // namespace

std::uint64_t TotalBytes(const std::vector<WalkedFile>& pages) {
    std::uint64_t total = 0;
    for (const WalkedFile& page : pages) total += page.size;
    return total;
}

bool IsPageName(std::string_view name, const std::vector<std::string>& includePatterns) {
    const auto matches = [name](std::string_view pattern) { return MatchesPattern(name, pattern); };
    if (std::ranges::any_of(kEngineFiles, matches)) return false;
    return std::ranges::any_of(kPagePatterns, matches) ||
           std::ranges::any_of(includePatterns, matches);
}

SiteWalk WalkPaths(FileSystem& files, const std::vector<std::string>& paths, bool recursive,
                   const std::vector<std::string>& includePatterns) {
    SiteWalk walk;
    Walker walker(files, includePatterns, walk);
    for (const std::string& path : paths) {
        if (files.FolderExists(path)) {
            if (!recursive) {
                return SiteWalk{{}, {}, path + " is a folder: add -r to clean the files below it"};
            }
            walker.WalkFolder(path);
        } else if (FileExists(files, path)) {
            walk.files.push_back({path, SizeOf(files, path), true});
        } else {
            walk.files.push_back({path, 0, false});
        }
    }
    return walk;
}

}  // namespace tagclean
