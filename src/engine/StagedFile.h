#pragma once

#include <memory>
#include <string>

#include "platform/FileSystem.h"

namespace tagclean {

// The first backup that a staged file keeps of the file whose place it
// takes, at its target's path + ".bak". Any file of that name is a backup
// already, and the first backup is never replaced.
enum class FirstBackup {
    None,    // the target keeps no backup (a report)
    Copied,  // a copy of the target
    // A hard link of the target where its volume has them, else a copy: only
    // for a target whose name is its own and no link (LiesAt), so that the
    // backup is never a name of another file.
    Linked,
};

// New content for the file at `target`, written into a temporary file beside
// it and put in the target's place in one atomic step, so that the target is
// at every instant its old content or the whole new one. The one owner of
// that protocol, for a page cleaned alone, for each page of a group that
// shares one flush, and for a report.
//
// The steps, in this order: Create; the caller's writes to Output(); Close,
// which sends them to the disk as the durability given asks; BackUp, as late
// as it can be, since a linked backup is the target itself until the swap;
// Swap. With WhenDurable::Deferred the bytes and the backup are on the disk
// only once their volume is flushed, which must come between BackUp and Swap,
// and the swap only once the target's folder is flushed.
//
// Whatever has not been swapped into place is taken back on destruction: the
// temporary file and a backup this made go, so that a page left with its old
// content never keeps a linked backup as a second name of itself. Nothing
// else is deleted or replaced: what lies at a name that this wants is left
// as it is, and a free name beside it is taken.
class StagedFile {
  public:
    StagedFile(FileSystem& files, std::string target, FirstBackup backup, WhenDurable durable);
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    // Creates the temporary file at `temporary` or the first free name beside
    // it (CreateAtFreeName), in the target's folder, with the access rights
    // and marks of `like` (empty: those of any new file of the user). On
    // failure returns false, fills `error` and creates nothing.
    bool Create(const std::string& temporary, const std::string& like, SystemError& error);
    // Where the new content is written, between Create and Close.
    OutputFile& Output() { return *output_; }
    // Sends the new content to the disk (forced there with WhenDurable::Now,
    // else written out without waiting, for its volume's flush) and closes
    // the temporary file, reporting a late write failure. The file is closed
    // even when sending failed; that failure is the one reported.
    bool Close(SystemError& error);
    // Makes the first backup by the rule given, unless one exists already.
    // On failure (a want of memory too, as the system's out-of-memory error)
    // returns false, fills `error` and leaves no backup of its own.
    bool BackUp(SystemError& error);
    // Puts the temporary file in the target's place in one atomic step. On
    // failure returns false and fills `error`; the target then holds its old
    // content, or the new one when only the flush of the finished swap
    // failed: a backup made then stays, as the only original.
    bool Swap(SystemError& error);
    // BackUp, then at once Swap: for a file made durable on its own.
    bool Commit(SystemError& error) { return BackUp(error) && Swap(error); }

  private:
    FileSystem& files_;
    std::string target_;
    FirstBackup backup_;
    WhenDurable durable_;
    std::unique_ptr<OutputFile> output_;  // open between Create and Close
    std::string temporary_;               // empty until made, and once swapped
    bool backupMade_ = false;             // this gave the first backup its name
};

}  // namespace tagclean
