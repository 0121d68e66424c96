#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/CleaningRun.h"
#include "platform/FileSystem.h"
#include "platform/Messages.h"

namespace tagclean {

// A staged page of a group, with where its failures are told. `swapped` is
// set when its cleaned content is in place and on the disk.
struct GroupSwap {
    StagedPage page;
    Messages* messages = nullptr;
    bool swapped = false;
};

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

    // How the group's pages are to be staged.
    WhenDurable Durability() const { return durable_; }

    // Puts every staged page in its source's place once the group's volumes
    // are flushed, then flushes each folder once. When the volumes cannot be
    // flushed, every page is abandoned and keeps its old content; when a
    // folder cannot be, the pages swapped there fail too: their content is
    // cleaned but not known to be on the disk.
    void SwapAll(std::vector<GroupSwap>& swaps);

  private:
    // Opens one volume per volume that `pages` are on; false when one fails.
    bool OpenVolumes(const std::vector<std::string>& pages);
    bool FlushVolumes(SystemError& error);
    // Flushes the folder of each swapped page once; a page whose folder
    // fails is told so and counts as not swapped.
    void FlushFolders(std::vector<GroupSwap>& swaps);

    FileSystem& files_;
    WhenDurable durable_ = WhenDurable::Deferred;
    std::vector<std::unique_ptr<Volume>> volumes_;
};

}  // namespace tagclean
