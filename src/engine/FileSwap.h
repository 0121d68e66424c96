#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/FileSystem.h"

namespace tagclean {

// The temporary file of a run over `source`: beside the source, named after
// the file name up to its first ".htm" (any letter case) with ".tmp" in its
// place, or "ParsedFile.tmp" when the file name holds no ".htm". Keeping it in
// the source's own folder keeps the final swap a rename within one volume.
std::string TemporaryPathFor(std::string_view source);

// The temporary path for `source` by TemporaryPathFor, unless that names the
// source itself (a page called "ParsedFile.tmp"): then the source's path with
// ".tmp" appended, so that clearing the temporary name never deletes the page.
std::string TemporaryPathBeside(FileSystem& files, const std::string& source);

// The source's path with ".bak" appended.
std::string BackupPathFor(std::string_view source);

// Creates `path` afresh for writing, with the access rights of `like`.
// Whatever lies at that name is deleted first, so that a symbolic link there
// is replaced, never followed.
std::unique_ptr<OutputFile> CreateReplacing(FileSystem& files, const std::string& path,
                                            const std::string& like, SystemError& error);

// Makes sure `backup` holds the source as it is now, unless a backup exists
// already: the first backup is never replaced. The backup appears only whole
// and the source path never goes missing: a hard link of the source, or, on a
// volume without links, a copy written under `staging` and renamed to
// `backup` without replacing anything. The backup is on the disk when this
// returns, or with WhenDurable::Deferred after the next flush of its volume.
// On failure nothing is left at `staging`.
bool EnsureBackup(FileSystem& files, const std::string& source, const std::string& backup,
                  const std::string& staging, WhenDurable durable, SystemError& error);

}  // namespace tagclean
