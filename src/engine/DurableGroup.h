#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/CleaningRun.h"
#include "engine/PageOutcome.h"
#include "engine/PagePath.h"
#include "engine/StagedFile.h"
#include "platform/FileSystem.h"

namespace tagclean {

// Makes a group of pages durable together instead of one by one, and owns
// the order of the steps of each page's StagedFile: each page's cleaned bytes
// are staged without waiting; the commit names each page's first backup, one
// flush per volume puts backups and cleaned bytes on the disk, and after the
// swaps one flush per folder puts the new names there. Only then is a page's
// swap known to survive a crash. A page that fails after its backup was named
// loses that name again. Two pages of a group never share a temporary file:
// the batch's plan (SplitIntoGroups) never puts them in one group. A page
// cleaned alone is a group of one. Where each page is made durable on its
// own, a page's backup and swap follow its stage at once, on the thread that
// staged it: each waits for its own flushes alone, side by side with the
// others'.
class DurableGroup {
  public:
    // Each page is where it lies (PagePath); a page whose `OnDisk` is empty
    // is never staged; no two share a TemporaryFileKey. Opens the volume
    // of every page's folder before anything is written to it, so that the
    // flush reports every failure to write back. Where one cannot be opened
    // (Windows, a folder that is gone), and for a single page, each page of
    // the group is made durable on its own.
    DurableGroup(FileSystem& files, std::vector<PagePath> pages);
    // A group of the one page `page`, made durable on its own.
    DurableGroup(FileSystem& files, PagePath page);

    // Stages page `page` of the group as a cleaning run would. Answers why
    // not when it failed or was refused, and Cleaned when it is staged: the
    // commit has the last word. Different pages may be staged from different
    // threads at once. Where each page is made durable on its own, the page
    // is backed up and swapped too, and the answer is its last word.
    PageOutcome Stage(std::size_t page, const CleaningContext& context);

    // Makes the first backup of every staged page and puts each page in its
    // source's place once the group's volumes are flushed, then flushes each
    // folder once. Answers, by page, the failure that kept a staged page
    // from being in place and on the disk; none for a page that is, and for
    // one that was not staged here (its Stage said why). When the volumes
    // cannot be flushed, every page is abandoned and keeps its old content;
    // when a folder cannot be, the pages swapped there fail too: their
    // content is cleaned but not known to be on the disk.
    std::vector<std::optional<SystemError>> Commit();

  private:
    // Opens one volume per volume that the pages are on; false when one fails.
    bool OpenVolumes();
    bool FlushVolumes(SystemError& error);
    // Flushes the folder of each swapped page once; a page whose folder
    // fails is not in place on the disk, and gets the folder's failure.
    void FlushFolders(const std::vector<bool>& swapped,
                      std::vector<std::optional<SystemError>>& failures);

    FileSystem& files_;
    std::vector<PagePath> pages_;
    WhenDurable durable_ = WhenDurable::Deferred;
    std::vector<std::unique_ptr<Volume>> volumes_;
    // By page; a staged file let go takes back what was not swapped into place.
    std::vector<std::unique_ptr<StagedFile>> staged_;
};

}  // namespace tagclean
