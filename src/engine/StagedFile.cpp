#include "engine/StagedFile.h"

#include <exception>

#include "engine/FileSwap.h"
#include "platform/OutOfMemory.h"

namespace tagclean {

StagedFile::StagedFile(FileSystem& files, std::string target, FirstBackup backup,
                       WhenDurable durable)
    : files_(files), target_(std::move(target)), backup_(backup), durable_(durable) {}

StagedFile::~StagedFile() {
    output_.reset();      // Windows deletes no file that is open.
    SystemError ignored;  // The first failure is the one the caller reports.
    if (!temporary_.empty()) files_.Delete(temporary_, ignored);
    if (backupMade_) files_.Delete(BackupPathFor(target_), ignored);
}

bool StagedFile::Create(const std::string& temporary, const std::string& like, SystemError& error) {
    std::string taken = temporary;
    std::unique_ptr<OutputFile> output = CreateAtFreeName(files_, taken, like, error);
    if (!output) return false;
    // Moved, not copied: no want of memory can come between the file's
    // making and its name's keeping, which its taking back needs.
    temporary_ = std::move(taken);
    output_ = std::move(output);
    return true;
}

bool StagedFile::Close(SystemError& error) {
    const bool sent =
        durable_ == WhenDurable::Now ? output_->Flush(error) : output_->StartWriteOut(error);
    SystemError closing;
    const bool closed = output_->Close(sent ? error : closing);
    output_.reset();
    return sent && closed;
}

bool StagedFile::BackUp(SystemError& error) {
    if (backup_ == FirstBackup::None) return true;
    try {
        // A copied backup is written beside the backup's name, not at the
        // temporary name: the new content holds that one.
        const std::string backup = BackupPathFor(target_);
        return EnsureBackup(files_, target_, backup, backup + ".tmp",
                            backup_ == FirstBackup::Linked, durable_, backupMade_, error);
    } catch (const std::exception&) {
        error = OutOfMemoryError();
        return false;
    }
}

bool StagedFile::Swap(SystemError& error) {
    const bool swapped = files_.ReplaceAtomically(temporary_, target_, durable_, error);
    // With the temporary name gone the swap was made, and at most its flush
    // failed: the target holds the new content, and a backup made holds the
    // only original.
    if (swapped || !files_.FileExists(temporary_)) {
        temporary_.clear();
        backupMade_ = false;
    }
    return swapped;
}

}  // namespace tagclean
