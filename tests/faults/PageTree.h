#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace tagclean::testing {

// One page of a PageTree.
struct TreePage {
    std::string name;    // relative to the tree's folder, "/" between folders
    std::size_t size;    // of the page's body, a MakePage
    bool earlierBackup;  // a backup from an earlier run lies beside it
};

// Pages in nested folders with what a batch must leave of each: the page's
// old or cleaned content, whole, and beside it the backup of the page as it
// was, or the earlier backup untouched where one was planted. Every page is
// different, so that one page's content put in another's place shows.
class PageTree {
  public:
    PageTree(std::filesystem::path root, const std::vector<TreePage>& pages);

    std::string Root() const { return root_.string(); }
    // The pages' paths, in the tree's order.
    std::vector<std::string> Paths() const;

    // Lays the tree out afresh: every page old, the earlier backups, nothing else.
    void Plant() const;

    // Expects each page to be whole, old or cleaned, and each backup that
    // lies beside it (as one must beside a cleaned page) to be the right
    // one. Answers how many pages are cleaned.
    std::size_t ExpectWhole() const;
    // The pages whose backup is a second name of the page itself.
    std::vector<std::string> LinkedBackups() const;
    // Expects a backup that is a second name of its page only where a run
    // was stopped between the link and the swap: the cleaned content waits
    // whole at the page's temporary name.
    void ExpectLinkedOnlyBeforeTheSwap() const;
    // True when the page at `path` holds its cleaned content.
    bool IsCleaned(const std::string& path) const;
    // Expects every page cleaned, every backup right and no other file.
    // Files that were there before the run (what a killed run left, which
    // stays for the user to see) may stay too.
    void ExpectFinished(const std::vector<std::string>& leftBefore = {}) const;
    // The files in the tree that are neither a page nor its backup: what a
    // run left behind.
    std::vector<std::string> Strays() const;

  private:
    struct Page {
        std::string path;
        std::string old;
        std::string cleaned;
        std::string backup;  // what its backup must hold
        bool earlierBackup;
    };

    std::filesystem::path root_;
    std::vector<Page> pages_;
};

}  // namespace tagclean::testing
