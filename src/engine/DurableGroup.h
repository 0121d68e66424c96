#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/CleaningRun.h"
#include "engine/PagePath.h"
#include "engine/StagedFile.h"
#include "platform/FileSystem.h"
#include "platform/Messages.h"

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
    // Each page is where it lies (PagePath); a page whose `onDisk` is empty
    // is never staged; no two share a TemporaryFileKey. Opens the volume
    // of every page's folder before anything is written to it, so that the
    // flush reports every failure to write back. Where one cannot be opened
    // (Windows, a folder that is gone), and for a single page, each page of
    // the group is made durable on its own.
    DurableGroup(FileSystem& files, std::vector<PagePath> pages);
    // A group of the one page `page`, made durable on its own.
    DurableGroup(FileSystem& files, PagePath page);

    // Stages page `page` of the group as a cleaning run would, its failures
    // told through `context.messages`; false when it failed or was refused.
    // Different pages may be staged from different threads at once. Where
    // each page is made durable on its own, the page is backed up and
    // swapped too, and false also when that failed.
    bool Stage(std::size_t page, const CleaningContext& context);

    // Makes the first backup of every staged page and puts each page in its
    // source's place once the group's volumes are flushed, then flushes each
    // folder once, and answers for each page
    // whether its cleaned content is in place and on the disk. Each page's
    // failures are told through `messagesOf(page)`. When the volumes cannot
    // be flushed, every page is abandoned and keeps its old content; when a
    // folder cannot be, the pages swapped there fail too: their content is
    // cleaned but not known to be on the disk.
    std::vector<bool> Commit(const std::function<Messages&(std::size_t page)>& messagesOf);

  private:
    // Opens one volume per volume that the pages are on; false when one fails.
    bool OpenVolumes();
    bool FlushVolumes(SystemError& error);
    // Lets go of page `page`'s staged file, which takes back what was not
    // swapped into place, and tells the page's failure when it is not `done`.
    void Settle(std::size_t page, bool done, const SystemError& error, Messages& messages);
    // Flushes the folder of each swapped page once; a page whose folder
    // fails is told so and counts as not swapped.
    void FlushFolders(std::vector<bool>& swapped,
                      const std::function<Messages&(std::size_t)>& messagesOf);

    FileSystem& files_;
    std::vector<PagePath> pages_;
    WhenDurable durable_ = WhenDurable::Deferred;
    std::vector<std::unique_ptr<Volume>> volumes_;
    std::vector<std::unique_ptr<StagedFile>> staged_;  // by page
    // By page, where each is made durable on its own: swapped when staged.
    // Not a vector<bool>: pages staged side by side set their own.
    std::vector<char> swappedAtStage_;
};

}  // namespace tagclean
