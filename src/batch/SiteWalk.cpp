#include "batch/SiteWalk.h"

#include <algorithm>
#include <exception>

#include "batch/BatchRunner.h"
#include "batch/FileNamePattern.h"
#include "engine/PagePath.h"
#include "platform/GivenName.h"
#include "platform/PathNames.h"

namespace tagclean {
namespace {

// What the engine itself leaves beside a page; never pages of their own.
constexpr std::string_view kEngineFiles[] = {"*.bak", "*.tmp"};

bool IsHidden(const FolderEntry& entry) { return entry.HiddenMark || entry.Name.starts_with('.'); }

class Walker {
  public:
    Walker(FileSystem& files, const std::vector<std::string>& includePatterns, SiteWalk& walk)
        : files_(files), includePatterns_(includePatterns), walk_(walk) {}

    // Appends the pages below `folder`, sorted by path.
    void WalkFolder(const std::string& folder) {
        const std::size_t first = walk_.Files.size();
        Enter(folder);
        std::sort(walk_.Files.begin() + static_cast<std::ptrdiff_t>(first), walk_.Files.end(),
                  [](const WalkedFile& a, const WalkedFile& b) { return a.Path < b.Path; });
    }

  private:
    void Enter(const std::string& folder) {
        std::vector<FolderEntry> entries;
        SystemError error;
        if (!files_.ListFolder(folder, entries, error)) {
            walk_.Unreadable.push_back({folder, error});
            return;
        }
        for (const FolderEntry& entry : entries) {
            if (entry.Kind == EntryKind::Folder && !IsHidden(entry)) {
                Enter(JoinPath(folder, entry.Name));
            } else if (entry.Kind == EntryKind::File && IsPageName(entry.Name, includePatterns_)) {
                walk_.Files.push_back({JoinPath(folder, entry.Name), entry.Size, true, true});
            }
        }
    }

    FileSystem& files_;
    const std::vector<std::string>& includePatterns_;
    SiteWalk& walk_;
};

// Leaves out the listed pages that are links all the same. Only a name the
// walk would take is asked, as telling costs opening it where the listing
// cannot tell; the names are asked side by side, since each waits on the
// system far longer than it works. Their folders are resolved first, side by
// side too: each run of a folder's pages by one worker, which resolves the
// folder once and finds the rest of the run's places from what it keeps.
void LeaveOutHiddenLinks(FileSystem& files, std::vector<WalkedFile>& pages) {
    if (!files.LinksMayPassForFiles() ||
        std::ranges::none_of(pages, [](const WalkedFile& page) { return page.Listed; })) {
        return;
    }
    std::vector<std::string> places(pages.size());
    ByFolderSideBySide<PageFinder>(files, pages, [&](PageFinder& finder, std::size_t page) {
        SystemError ignored;  // A name whose folder cannot be resolved is taken for a file.
        if (pages[page].Listed && !finder.FindInFolder(pages[page].Path, places[page], ignored)) {
            places[page].clear();
        }
    });
    std::vector<char> links(pages.size(), 0);
    RunSideBySide({0, pages.size()}, kLookUpWorkers, [&](unsigned, std::size_t page) noexcept {
        try {
            links[page] =
                !places[page].empty() && IsHiddenLink(files, pages[page].Path, places[page]);
        } catch (const std::exception&) {
            // Without memory to ask, the name is taken for a file, as one
            // that cannot be resolved is.
        }
    });
    std::size_t kept = 0;
    for (std::size_t page = 0; page < pages.size(); ++page) {
        if (links[page]) continue;
        if (kept != page) pages[kept] = std::move(pages[page]);
        ++kept;
    }
    pages.resize(kept);
}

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
    for (const WalkedFile& page : pages) total += page.Size;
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
                return SiteWalk{{}, {}, path};
            }
            walker.WalkFolder(path);
        } else if (GivenFileExists(files, path)) {
            walk.Files.push_back({path, SizeOf(files, path), true});
        } else {
            walk.Files.push_back({path, 0, false});
        }
    }
    LeaveOutHiddenLinks(files, walk.Files);
    return walk;
}

}  // namespace tagclean
