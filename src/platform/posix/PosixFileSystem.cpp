/*
 * Carries out file and folder operations with Linux system calls. The opening methods hand back
 * objects that each own one descriptor, through which later reads, writes and flushes go. A failed
 * operation returns false or a null pointer, and LastError turns errno into the caller's
 * SystemError; the yes-or-no queries answer false instead. Linking and renaming also flush the
 * folder of the new name, unless the caller defers that and later calls FlushFolder or flushes the
 * volume. The file system object holds no data of its own.
 */
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/FileSystem.h"
#include "platform/PathNames.h"
#include "platform/posix/UniqueFd.h"

namespace tagclean {
namespace {

SystemError LastError() {
    // Copied first, since any later library call may change errno.
    const int code = errno;
    // strerror may share one buffer among threads, and files are cleaned side by side.
    char text[256] = {};
    // The GNU strerror_r returns the text, which need not lie in the buffer, so the returned
    // pointer is what counts.
    return {code, ::strerror_r(code, text, sizeof text)};
}

struct FolderCloser {
    void operator()(DIR* folder) const { ::closedir(folder); }
};

// Link can come only from a mode read without following links, as ListFolder does.
EntryKind KindOf(mode_t mode) {
    if (S_ISREG(mode)) return EntryKind::File;
    if (S_ISDIR(mode)) return EntryKind::Folder;
    if (S_ISLNK(mode)) return EntryKind::Link;
    return EntryKind::Other;
}

bool SyncFolder(const std::string& folder, SystemError& error) {
    UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The error is taken while the descriptor is still open: closing it on return could change
    // errno.
    if (!fd || ::fsync(fd.get()) != 0) {
        error = LastError();
        return false;
    }
    return true;
}

// A new name is durable only once the folder that records it is on disk.
bool SyncFolderOf(const std::string& path, WhenDurable durable, SystemError& error) {
    // Deferred succeeds here without touching the disk.
    return durable == WhenDurable::Deferred || SyncFolder(std::string(FolderOf(path)), error);
}

class PosixVolume final : public Volume {
  public:
    // The descriptor samples the volume's write-error state when it is
    // opened, so a flush reports every failure to write back since then.
    explicit PosixVolume(UniqueFd fd) : fd_(std::move(fd)) {}

    bool Flush(SystemError& error) override {
        // Writes out the whole file system that holds the descriptor, not just one file.
        if (::syncfs(fd_.get()) != 0) {
            error = LastError();
            return false;
        }
        return true;
    }

  private:
    UniqueFd fd_;
};

class PosixInputFile final : public InputFile {
  public:
    explicit PosixInputFile(UniqueFd fd) : fd_(std::move(fd)) {}

    // May give fewer bytes than asked for. Success with a count of 0 means the end of the file,
    // provided capacity is not 0.
    bool Read(char* buffer, std::size_t capacity, std::size_t& count, SystemError& error) override {
        count = 0;
        for (;;) {
            const ssize_t got = ::read(fd_.get(), buffer, capacity);
            if (got >= 0) {
                count = static_cast<std::size_t>(got);
                return true;
            }
            // A signal that arrives before any byte is read is no failure: the read is tried
            // again.
            if (errno != EINTR) {
                error = LastError();
                return false;
            }
        }
    }

    bool Size(std::uint64_t& size, SystemError& error) override {
        struct stat info {};
        if (::fstat(fd_.get(), &info) != 0) {
            error = LastError();
            return false;
        }
        size = static_cast<std::uint64_t>(info.st_size);
        return true;
    }

  private:
    UniqueFd fd_;
};

class PosixOutputFile final : public OutputFile {
  public:
    explicit PosixOutputFile(UniqueFd fd) : fd_(std::move(fd)) {}

    bool Write(const char* data, std::size_t size, SystemError& error) override {
        // One write may take only a part: of 10000 bytes with 4096 taken, data moves on by 4096
        // and 5904 remain for the next round. A size of 0 succeeds without a call.
        while (size > 0) {
            const ssize_t put = ::write(fd_.get(), data, size);
            if (put < 0) {
                if (errno == EINTR) continue;
                error = LastError();
                return false;
            }
            data += put;
            size -= static_cast<std::size_t>(put);
        }
        return true;
    }

    bool Flush(SystemError& error) override {
        // Covers the file's content and status, not its name, which is the folder's to record.
        if (::fsync(fd_.get()) != 0) {
            error = LastError();
            return false;
        }
        return true;
    }

    bool StartWriteOut(SystemError& error) override {
        // Offset 0 with length 0 means the whole file. This starts the writing without promising
        // that anything is on the disk; that still takes Flush.
        if (::sync_file_range(fd_.get(), 0, 0, SYNC_FILE_RANGE_WRITE) != 0) {
            error = LastError();
            return false;
        }
        return true;
    }

    bool Close(SystemError& error) override {
        // Ownership is given up before the close, so the destructor cannot close the same number
        // again after another thread has been given it. The object is of no use for writing
        // afterwards.
        if (::close(fd_.release()) != 0) {
            error = LastError();
            return false;
        }
        return true;
    }

  private:
    UniqueFd fd_;
};

class PosixFileSystem final : public FileSystem {
  public:
    std::unique_ptr<InputFile> OpenForReading(const std::string& path,
                                              SystemError& error) override {
        UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
        if (!fd) {
            error = LastError();
            return nullptr;
        }
        return std::make_unique<PosixInputFile>(std::move(fd));
    }

    std::unique_ptr<OutputFile> CreateNew(const std::string& path, const std::string& like,
                                          SystemError& error) override {
        constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
        if (like.empty()) {
            // A file of its own: the rights the user's umask gives any new file.
            UniqueFd fd(::open(path.c_str(), kFlags, 0666));
            if (!fd) {
                error = LastError();
                return nullptr;
            }
            return std::make_unique<PosixOutputFile>(std::move(fd));
        }
        struct stat model {};
        // Asked before the file is created, so a missing model leaves nothing behind. A link is
        // followed: the rights are those of its target.
        if (::stat(like.c_str(), &model) != 0) {
            error = LastError();
            return nullptr;
        }
        // O_EXCL refuses any existing name, a symbolic link included. The file
        // starts private and is opened up only as far as the one it replaces.
        UniqueFd fd(::open(path.c_str(), kFlags, 0600));
        if (!fd) {
            error = LastError();
            return nullptr;
        }
        // Only root may give a file away; for anyone else the owner is already right.
        if (::geteuid() == 0) (void)::fchown(fd.get(), model.st_uid, model.st_gid);
        // Comes after fchown, which may clear the set-user-ID and set-group-ID bits. The mask
        // drops the file type: mode 0100644 gives 0644. Unlike the mode passed to open, this one
        // is not cut by the umask.
        if (::fchmod(fd.get(), model.st_mode & 07777) != 0) {
            error = LastError();
            SystemError ignored;
            // The half-made file is removed; a separate error object keeps the reason for the
            // chmod failure.
            Delete(path, ignored);
            return nullptr;
        }
        return std::make_unique<PosixOutputFile>(std::move(fd));
    }

    std::unique_ptr<OutputFile> OpenForAppend(const std::string& path,
                                              SystemError& error) override {
        // With O_APPEND each write goes to the end of the file as it is at that moment, even if
        // another process has made it longer.
        UniqueFd fd(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666));
        if (!fd) {
            error = LastError();
            return nullptr;
        }
        return std::make_unique<PosixOutputFile>(std::move(fd));
    }

    bool CreateFolder(const std::string& path, SystemError& error) override {
        // Makes the last folder of the path only: a missing parent or an existing name is a
        // failure.
        if (::mkdir(path.c_str(), 0777) != 0) {
            error = LastError();
            return false;
        }
        return true;
    }

    // A directory search on Windows finds files and folders only; here a pipe,
    // a socket or a device is no file either (reading one may never end).
    bool FileExists(const std::string& path) override {
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
    }

    bool SameFile(const std::string& first, const std::string& second) override {
        struct stat one {};
        struct stat two {};
        // Inode numbers are unique only within one device, so both must match. Two hard links of a
        // file are the same; a symbolic link and its target are not, as lstat does not follow it.
        return ::lstat(second.c_str(), &two) == 0 && ::lstat(first.c_str(), &one) == 0 &&
               one.st_dev == two.st_dev && one.st_ino == two.st_ino;
    }

    bool FolderExists(const std::string& path) override {
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    }

    bool IsSymbolicLink(const std::string& path) override {
        struct stat info {};
        return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
    }

    bool LinksMayPassForFiles() override { return false; }

    bool IsReadOnly(const std::string& path) override {
        struct stat info {};
        // Looks at the owner's write bit alone, whoever runs the program: 0444 is read-only, 0644
        // is not. A path that cannot be examined counts as not read-only.
        return ::stat(path.c_str(), &info) == 0 && (info.st_mode & S_IWUSR) == 0;
    }

    bool Delete(const std::string& path, SystemError& error) override {
        // Removes a symbolic link itself, not its target, and refuses folders.
        if (::unlink(path.c_str()) != 0) {
            error = LastError();
            return false;
        }
        return true;
    }

    bool HardLink(const std::string& existing, const std::string& link, WhenDurable durable,
                  SystemError& error) override {
        // A second name of a symbolic link, or of the file it names, would
        // change whenever that file changes; only a copy keeps it.
        struct stat info {};
        if (::lstat(existing.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
            error = {EPERM, "A symbolic link gets no second name"};
            return false;
        }
        // Fails when the new name exists, so the unlink below can only follow a link made here.
        if (::link(existing.c_str(), link.c_str()) != 0) {
            error = LastError();
            return false;
        }
        if (SyncFolderOf(link, durable, error)) return true;
        ::unlink(link.c_str());  // not known to be on the disk: as if never made
        return false;
    }

    bool RenameNoReplace(const std::string& from, const std::string& to, WhenDurable durable,
                         SystemError& error) override {
        // The kernel checks and renames in one step, so a file that appears under the new name
        // meanwhile is not overwritten.
        if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
            error = LastError();
            return false;
        }
        // False here means the file already has its new name, but the folder's flush failed; the
        // rename is not undone.
        return SyncFolderOf(to, durable, error);
    }

    bool ReplaceAtomically(const std::string& from, const std::string& to, WhenDurable durable,
                           SystemError& error) override {
        // Whoever opens the target finds either the old file or the new one, never a gap. Both
        // paths must be on the same file system.
        if (::rename(from.c_str(), to.c_str()) != 0) {
            error = LastError();
            return false;
        }
        return SyncFolderOf(to, durable, error);
    }

    std::unique_ptr<Volume> OpenVolume(const std::string& path, SystemError& error) override {
        // Any readable file or folder on the volume will do, since syncfs needs only a descriptor
        // there.
        UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
        if (!fd) {
            error = LastError();
            return nullptr;
        }
        return std::make_unique<PosixVolume>(std::move(fd));
    }

    bool FlushFolder(const std::string& folder, SystemError& error) override {
        return SyncFolder(folder, error);
    }

    bool ListFolder(const std::string& folder, std::vector<FolderEntry>& entries,
                    SystemError& error) override {
        std::unique_ptr<DIR, FolderCloser> listing(::opendir(folder.c_str()));
        if (!listing) {
            error = LastError();
            return false;
        }
        // Gathered apart, so that a listing that fails midway leaves the caller's entries as they
        // were.
        std::vector<FolderEntry> listed;
        for (;;) {
            // readdir returns null both at the end and on failure, and only errno tells them
            // apart. It is cleared in each round because fstatat below may have set it.
            errno = 0;
            const dirent* found = ::readdir(listing.get());
            if (found == nullptr) break;
            const std::string_view name = found->d_name;
            if (name == "." || name == "..") continue;
            FolderEntry entry;
            entry.Name = name;
            // d_type is DT_UNKNOWN on some file systems; the entry's own status never is.
            struct stat info {};
            // Looked up relative to the open folder, and links are not followed. An entry that
            // cannot be examined, such as one just deleted, stays listed with the kind and size it
            // started with.
            if (::fstatat(::dirfd(listing.get()), found->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0) {
                entry.Kind = KindOf(info.st_mode);
                entry.Size = static_cast<std::uint64_t>(info.st_size);
            }
            listed.push_back(std::move(entry));
        }
        if (errno != 0) {
            error = LastError();
            return false;
        }
        entries = std::move(listed);
        return true;
    }

    // Follows links, unlike SameFile: a link and its target get the same identity.
    bool Identity(const std::string& path, FileIdentity& identity, SystemError& error) override {
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0) {
            error = LastError();
            return false;
        }
        identity = {static_cast<std::uint64_t>(info.st_dev),
                    static_cast<std::uint64_t>(info.st_ino)};
        return true;
    }

    bool ResolveLinks(const std::string& path, std::string& resolved, SystemError& error) override {
        // A longer path could not be handed to any call; realpath says so.
        char real[PATH_MAX];
        // Needs the whole path to exist, and gives an absolute one without links, "." or "..".
        if (::realpath(path.c_str(), real) == nullptr) {
            error = LastError();
            return false;
        }
        resolved = real;
        return true;
    }
};

}  // namespace

// Without extern, a const at namespace level would be visible in this source file alone.
extern const char kFolderSeparator = '/';

FileSystem& SystemFileSystem() {
    // Built on the first call, even when several threads make it at once, and shared by all
    // callers.
    static PosixFileSystem files;
    return files;
}

}  // namespace tagclean
