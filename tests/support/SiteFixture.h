#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace tagclean::testing {

// A small site as users have them: nested folders, a hidden folder, a link
// that loops back to a parent folder and one to a page, a backup and
// temporary files left by earlier runs, names with spaces and non-ASCII
// bytes, upper-case extensions, and files that are no pages.
class SiteFixture {
  public:
    SiteFixture();

    // The site's folder.
    std::string Root() const { return (folder_.Path() / "site").string(); }
    // The pages a walk of the site takes, in the order it takes them.
    std::vector<std::string> Pages() const;
    // Every file of the site by its path, links as "-> target": what a run
    // that is to change nothing must leave as it was.
    std::map<std::string, std::string> Snapshot() const;

    // The content of every page before cleaning, and after.
    static const char* const kPage;
    static const char* const kCleanedPage;

  private:
    TempFolder folder_;
};

}  // namespace tagclean::testing
