#pragma once

#include <functional>
#include <map>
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

// What tells the temporary file of a run over `source` apart from that of any
// other page: the identity of its folder and its name in lower case, so that
// two names of one file (page.htm and page.html both use page.tmp; a folder
// reached by two names; letter case, as Windows compares names) give one key.
// Two runs whose keys are equal must never run side by side.
std::string TemporaryFileKey(FileSystem& files, const std::string& source);

// TemporaryFileKey of many pages, each folder's identity asked once: a batch
// holds many pages of each folder, and an identity costs a question to the
// volume (on Windows a round trip of its own). What it keeps grows with the
// folders, not the pages.
class TemporaryKeys {
  public:
    explicit TemporaryKeys(FileSystem& files) : files_(files) {}
    std::string For(const std::string& source);

  private:
    FileSystem& files_;
    std::map<std::string, std::string, std::less<>> ofFolder_;  // a folder's part of a key
};

// The source's path with ".bak" appended.
std::string BackupPathFor(std::string_view source);

// Creates a new file for writing at `path`, with the access rights of
// `like`, or, where that name is taken (a user's file, a folder, a link, what
// an interrupted run left), at the first free name beside it: "index.tmp",
// then "index.1.tmp", "index.2.tmp" and so on. What it finds is never
// deleted nor followed. `path` is set to the name taken. On failure returns
// null, fills `error` and creates nothing.
std::unique_ptr<OutputFile> CreateAtFreeName(FileSystem& files, std::string& path,
                                             const std::string& like, SystemError& error);

// Makes sure `backup` holds the source as it is now, unless a backup exists
// already: the first backup is never replaced, and any file of that name is
// one, hidden, system or read-only too. The backup appears only whole and the
// source path never goes missing: a hard link of the source where `mayLink`
// says that the source's name is its own and no link (LiesAt), so that the
// backup is never a name of another file; otherwise, or on a volume without
// links, a copy written under `staging` (or a free name beside it), flushed,
// and renamed to `backup` without replacing anything. The backup is on the
// disk when this returns, or with WhenDurable::Deferred after the next flush
// of its volume. `made` tells whether this call gave `backup` its name, so
// that a run which fails later can take that name away again. On failure
// nothing the call made is left and `made` is false.
bool EnsureBackup(FileSystem& files, const std::string& source, const std::string& backup,
                  const std::string& staging, bool mayLink, WhenDurable durable, bool& made,
                  SystemError& error);

}  // namespace tagclean
