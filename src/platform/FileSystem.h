#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/SystemError.h"

namespace tagclean {

// An open file read from its start as raw bytes.
class InputFile {
  public:
    virtual ~InputFile() = default;
    // Reads up to `capacity` bytes into `buffer`; `count` is 0 at the end of the
    // file. On failure returns false, fills `error` and leaves `count` at 0.
    virtual bool Read(char* buffer, std::size_t capacity, std::size_t& count,
                      SystemError& error) = 0;
    // The file's size in bytes. On failure returns false and fills `error`.
    virtual bool Size(std::uint64_t& size, SystemError& error) = 0;
};

// When a change that a call makes must be on the disk.
enum class WhenDurable {
    Now,       // before the call returns
    Deferred,  // at the next flush of its volume (data, new names) or folder (renames)
};

// A new file being written. Closing happens on destruction; a file that must
// reach the disk is flushed first.
class OutputFile {
  public:
    virtual ~OutputFile() = default;
    // Writes all `size` bytes. On failure returns false and fills `error`.
    virtual bool Write(const char* data, std::size_t size, SystemError& error) = 0;
    // Forces the written bytes to the disk (fsync, FlushFileBuffers).
    virtual bool Flush(SystemError& error) = 0;
    // Starts writing the written bytes to the disk and returns without waiting
    // for them: a later flush of the volume finds less to do. Where the system
    // has no such call it does nothing.
    virtual bool StartWriteOut(SystemError& error) = 0;
    // Closes the file, reporting what the close reports (a late write failure).
    virtual bool Close(SystemError& error) = 0;
};

// A volume (a mounted file system) held open so that everything written to
// it can be forced to the disk in one call.
class Volume {
  public:
    virtual ~Volume() = default;
    // Forces every change made on the volume, file data and names, to the
    // disk (syncfs), and reports a write failure seen since the volume was
    // opened. On failure returns false and fills `error`.
    virtual bool Flush(SystemError& error) = 0;
};

// What a folder's entry is, as it is itself: a symbolic link is a link,
// whatever it leads to.
enum class EntryKind { File, Folder, Link, Other };

// One entry of a folder.
struct FolderEntry {
    std::string Name;
    EntryKind Kind = EntryKind::Other;
    bool HiddenMark = false;  // the Windows hidden attribute; POSIX has none
    std::uint64_t Size = 0;   // of a file
};

// What tells one file or folder apart from every other, whatever name leads to it.
struct FileIdentity {
    std::uint64_t Volume = 0;
    std::uint64_t Index = 0;
    auto operator<=>(const FileIdentity&) const = default;
};

// The separator that joins a folder and a name on this platform.
extern const char kFolderSeparator;

// The thin file layer: each call is one system call or very nearly, and
// decides nothing beyond what its comment says (CreateNew, say, gives the new
// file the owner of the file it is to replace, and deletes it again when it
// cannot). Paths are byte strings in the process's ANSI code page
// (UTF-8 wherever the programs' manifests are honoured), of any length.
class FileSystem {
  public:
    virtual ~FileSystem() = default;

    // Opens an existing file for reading. On failure returns null and fills `error`.
    virtual std::unique_ptr<InputFile> OpenForReading(const std::string& path,
                                                      SystemError& error) = 0;
    // Creates a new file that must not exist yet; never follows a symbolic link
    // at `path`. It gets the access rights and owner (POSIX) or the hidden and
    // system marks (Windows) of the file `like`, whose place it is to take;
    // with an empty `like`, those any new file of the user gets. On failure
    // returns null and fills `error`.
    virtual std::unique_ptr<OutputFile> CreateNew(const std::string& path, const std::string& like,
                                                  SystemError& error) = 0;
    // Opens a file for adding to its end, creating it when it does not exist;
    // every write lands after what the file holds at that moment. On failure
    // (a read-only or locked file among others) returns null and fills `error`.
    virtual std::unique_ptr<OutputFile> OpenForAppend(const std::string& path,
                                                      SystemError& error) = 0;
    // Creates the folder `path`; its parent must exist already. Fails when
    // the name exists.
    virtual bool CreateFolder(const std::string& path, SystemError& error) = 0;
    // True when a directory search for `path` finds a first match that is not a
    // folder; hidden and system files count. `*` and `?` act as wildcards on
    // Windows. Never fails.
    virtual bool FileExists(const std::string& path) = 0;
    // True when both names lead to one and the same file (on Windows also
    // through letter case and short names); a symbolic link is not followed.
    // False when either does not exist. Never fails. `second` is looked at
    // first, and `first` only where `second` is there: callers give second
    // the name that most often leads nowhere.
    virtual bool SameFile(const std::string& first, const std::string& second) = 0;
    // True when `path` names a folder. Never fails.
    virtual bool FolderExists(const std::string& path) = 0;
    // True when `path` itself is a symbolic link (on Windows any reparse
    // point), wherever it leads. Never fails.
    virtual bool IsSymbolicLink(const std::string& path) = 0;
    // True when a symbolic link to a file may pass for the file itself:
    // ListFolder lists it as a file and IsSymbolicLink says no. Wine shows a
    // Unix symbolic link to a file so, without a reparse point. Such a link
    // is told by ResolveLinks, which names the file it leads to, not itself.
    virtual bool LinksMayPassForFiles() = 0;
    // True when the file exists and carries the read-only mark (Windows
    // attribute, or no owner write bit on POSIX). Never fails.
    virtual bool IsReadOnly(const std::string& path) = 0;
    // Deletes a file (a symbolic link itself, never its target).
    virtual bool Delete(const std::string& path, SystemError& error) = 0;
    // Gives `existing` a second name `link` on the same volume; fails when
    // `link` exists already, the volume has no hard links, or `existing` is a
    // symbolic link. With WhenDurable::Now the new name is on the disk when
    // this returns, on every platform: POSIX flushes the link's folder;
    // Windows, whose call has no write-through, flushes the file through its
    // new name, which commits the name with the file's metadata. A name that
    // was made but could not be made durable is taken back, and the call
    // fails.
    virtual bool HardLink(const std::string& existing, const std::string& link, WhenDurable durable,
                          SystemError& error) = 0;
    // Renames; fails, changing nothing, when `to` exists already. Durable as HardLink.
    virtual bool RenameNoReplace(const std::string& from, const std::string& to,
                                 WhenDurable durable, SystemError& error) = 0;
    // Moves `from` over `to` in one step: `to` holds its old content or the new
    // one, never nothing. Durable as HardLink.
    virtual bool ReplaceAtomically(const std::string& from, const std::string& to,
                                   WhenDurable durable, SystemError& error) = 0;
    // Opens the volume that holds `path` for flushing it as a whole. Where
    // the system has no such flush for an ordinary user (Windows) returns
    // null and fills `error`.
    virtual std::unique_ptr<Volume> OpenVolume(const std::string& path, SystemError& error) = 0;
    // Forces the changes of names in `folder` (new names, renames) to the
    // disk. Where the calls that change names write them through, there is
    // nothing to do. On failure returns false and fills `error`.
    virtual bool FlushFolder(const std::string& folder, SystemError& error) = 0;
    // Lists the entries of `folder` but "." and "..", in no particular order; a
    // symbolic link (on Windows any reparse point) is listed as a link, never
    // followed. On failure returns false, fills `error` and leaves `entries`.
    virtual bool ListFolder(const std::string& folder, std::vector<FolderEntry>& entries,
                            SystemError& error) = 0;
    // The identity of the file or folder that `path` leads to, through
    // symbolic links. On failure returns false and fills `error`.
    virtual bool Identity(const std::string& path, FileIdentity& identity, SystemError& error) = 0;
    // The path of the file or folder that `path` leads to, with every
    // symbolic link on the way resolved (on Windows every reparse point): an
    // absolute path that passes through no link, so that what is done at it,
    // and beside it, is done where the file lies, whatever a link is made to
    // lead to later. On failure (nothing there, a link that leads nowhere or
    // round a loop) returns false, fills `error` and leaves `resolved`.
    virtual bool ResolveLinks(const std::string& path, std::string& resolved,
                              SystemError& error) = 0;
};

// The real file system of the platform this was built for.
FileSystem& SystemFileSystem();

}  // namespace tagclean
