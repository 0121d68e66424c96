#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace tagclean {

// Makes a group of pages durable together instead of one by one: their
// backups and cleaned bytes are staged without waiting, one flush per volume
// puts them all on the disk, and after the swaps one flush per folder puts
// the new names there. Only then is a page's swap known to survive a crash.
class DurableGroup {
  public:
    // Opens the volume of every page's folder before anything is written to
    // it, so that the flush reports every failure to write back. Where one
    // cannot be opened (Windows, a folder that is gone), and for a single
    // page, each page of the group is made durable on its own.
    DurableGroup(FileSystem& files, const std::vector<std::string>& pages);

    // How the group's staging and swaps are to be made durable.
    WhenDurable Durability() const { return durable_; }

    // Forces everything staged on the group's volumes to the disk; the swaps
    // may follow only after it succeeded. Nothing to do for pages made
    // durable on their own.
    bool FlushVolumes(SystemError& error);

    // Forces the folder of `page` to the disk the first time it is asked for
    // that folder, and answers that outcome after; asked once every swap of
    // the group is made.
    bool FlushFolderOf(const std::string& page, SystemError& error);

  private:
    // Opens one volume per volume that `pages` are on; false when one fails.
    bool OpenVolumes(const std::vector<std::string>& pages);

    struct FolderFlush {
        bool ok;
        SystemError error;
    };

    FileSystem& files_;
    WhenDurable durable_ = WhenDurable::Deferred;
    std::vector<std::unique_ptr<Volume>> volumes_;
    std::map<std::string, FolderFlush> flushedFolders_;
};

}  // namespace tagclean
