#pragma once

#include <string>

#include "platform/ByFolder.h"
#include "platform/FileSystem.h"

namespace tagclean {

// Where a page lies. A page named through a symbolic link is cleaned where
// the link leads: the link stays a link, and the backup and temporary file
// lie beside the file itself, made there without passing through the link
// again.
struct PagePath {
    std::string OnDisk;  // the file its name leads to, by FileSystem::ResolveLinks
};

// Finds where the pages of a batch lie, as FileSystem::ResolveLinks would,
// with each folder resolved once: a site has many pages in a few folders, and
// only a page that is a link itself is resolved on its own.
class PageFinder {
  public:
    explicit PageFinder(FileSystem& files) : files_(files) {}

    // Where the page named `named`, which is there, lies. On failure returns
    // false, fills `error` and leaves `onDisk`.
    bool Find(const std::string& named, std::string& onDisk, SystemError& error);

    // Where the page `named`, known to be no link itself (a folder's listing
    // showed it as a file and IsHiddenLink said no), lies: in the place of
    // its folder. On failure returns false, fills `error` and leaves `onDisk`.
    bool FindInFolder(const std::string& named, std::string& onDisk, SystemError& error);

  private:
    FileSystem& files_;
    ByFolder<std::string> folders_;  // where each folder as named leads
};

// True when `listed`, which its folder's listing shows as a file and whose
// name would lie at `place` (PageFinder::FindInFolder), is a symbolic link all
// the same (FileSystem::LinksMayPassForFiles): its file lies elsewhere, as the
// platform compares names. A name that cannot be resolved is taken for a
// file, whose run then tells why it could not be read. Never fails, and keeps
// nothing: many names may be asked side by side.
bool IsHiddenLink(FileSystem& files, const std::string& listed, const std::string& place);

// True when the file or folder `path` lies at `place`, `path` with the links
// of its folders resolved, so that `path` itself is no link: it is no
// symbolic link, and where a link may pass for a file
// (FileSystem::LinksMayPassForFiles) ResolveLinks names `place`, as the
// platform compares names. False when `path` cannot be resolved. Never fails.
bool LiesAt(FileSystem& files, const std::string& path, const std::string& place);

// True when `named` is a symbolic link that leads to no file: to a name that
// is not there, or round a loop of links. Never fails.
bool LeadsNowhere(FileSystem& files, const std::string& named);

}  // namespace tagclean
