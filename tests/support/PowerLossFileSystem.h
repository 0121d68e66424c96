#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace tagclean::testing {

// Which platform's promises about flushes the simulated disk keeps.
//
// POSIX: fsync of a file makes its bytes durable, never its names; fsync of
// a folder makes the name changes in it durable, in no order among
// themselves; syncfs makes everything on the volume durable. Until then any
// subset of the name changes may survive a power cut.
//
// Windows: FlushFileBuffers makes a file's bytes durable. Name changes go to
// the volume's one journal (NTFS) in the order they were made; a move with
// MOVEFILE_WRITE_THROUGH returns only once the journal is on the disk up to
// and including that move, so every earlier name change is durable with it.
// Without a later write-through a change may be lost, and only the journal's
// order is kept: a power cut keeps a first part of the changes. There is no
// flush of a folder or of a volume for an ordinary user.
enum class FlushPromises { Posix, Windows };

// What a power cut keeps of what was written or renamed but not flushed.
enum class Unflushed { Dropped, Kept, KeptInPart };

// The state of the simulated disk: for every file the durable bytes apart
// from those only written, for every folder the durable names apart from the
// changes not flushed yet. A value, so that the state at any moment can be
// kept and cut.
class SimulatedDisk {
  public:
    using FileId = std::uint64_t;

    explicit SimulatedDisk(FlushPromises promises) : promises_(promises) {}

    FlushPromises Promises() const { return promises_; }

    // A folder or a file that is on the disk before the test begins, durable.
    void AddFolder(const std::string& path);
    void AddFile(const std::string& path, const std::string& bytes);

    // The disk as the power cut leaves it: every change kept by `what` made
    // durable, the rest gone.
    SimulatedDisk AfterPowerCut(Unflushed what) const;

    // The file a name leads to now, if any.
    std::optional<FileId> Find(const std::string& path) const;
    // The bytes of the file at `path` as a reader sees them now.
    std::optional<std::string> Read(const std::string& path) const;
    bool IsFolder(const std::string& path) const;
    std::uint64_t FolderIndex(const std::string& path) const;
    std::vector<FolderEntry> List(const std::string& folder) const;

    // Changes, each taking effect at once for readers; their durability is
    // as the promises say.
    FileId NewFile();
    void Append(FileId file, const char* data, std::size_t size);
    void FlushFile(FileId file);
    // Sets (or with no file removes) names of one folder in one step.
    void ChangeNames(const std::string& folder,
                     std::vector<std::pair<std::string, std::optional<FileId>>> names);
    // The flush of a folder: on POSIX it makes its name changes durable.
    void FlushFolder(const std::string& folder);
    // The flush of the whole volume (POSIX only).
    void FlushVolume();
    // What a change of names asked to be durable at once costs on the disk:
    // fsync of its folder (POSIX), the journal up to it (Windows).
    void MakeNamesDurable(const std::string& folder);

  private:
    struct File {
        std::string durable;
        std::string written;  // begins with the durable bytes: files only grow
    };
    struct Folder {
        std::uint64_t index = 0;
        std::map<std::string, FileId> durable;
        std::map<std::string, FileId> now;
    };
    struct NameChange {
        std::string folder;
        std::vector<std::pair<std::string, std::optional<FileId>>> names;
    };

    static void Apply(std::map<std::string, FileId>& names, const NameChange& change);
    // Makes the pending changes for which `durable` answers true durable.
    void Settle(const std::function<bool(std::size_t, const NameChange&)>& durable);

    FlushPromises promises_;
    std::map<std::string, Folder> folders_;
    std::map<FileId, File> files_;
    std::vector<NameChange> pending_;  // in the order they were made
    FileId nextFile_ = 1;
};

// A FileSystem on a SimulatedDisk, for tests of what a power cut leaves.
// Every call that changes the disk is told to `afterEachChange`, with the
// disk as it then is, so that a test can cut the power after each in turn.
// Calls may come from several threads.
class PowerLossFileSystem final : public FileSystem {
  public:
    PowerLossFileSystem(SimulatedDisk disk, bool hardLinks,
                        std::function<void(const SimulatedDisk&)> afterEachChange = {});

    // The disk as it is now.
    SimulatedDisk Disk() const;

    std::unique_ptr<InputFile> OpenForReading(const std::string& path, SystemError& error) override;
    std::unique_ptr<OutputFile> CreateNew(const std::string& path, const std::string& like,
                                          SystemError& error) override;
    std::unique_ptr<OutputFile> OpenForAppend(const std::string& path, SystemError& error) override;
    bool CreateFolder(const std::string& path, SystemError& error) override;
    bool FileFound(const std::string& path) override;
    bool NormalFileExists(const std::string& path) override { return FileFound(path); }
    bool SameFile(const std::string& first, const std::string& second) override;
    bool FolderExists(const std::string& path) override;
    bool IsReadOnly(const std::string&) override { return false; }
    bool Delete(const std::string& path, SystemError& error) override;
    bool HardLink(const std::string& existing, const std::string& link, WhenDurable durable,
                  SystemError& error) override;
    bool RenameNoReplace(const std::string& from, const std::string& to, WhenDurable durable,
                         SystemError& error) override;
    bool ReplaceAtomically(const std::string& from, const std::string& to, WhenDurable durable,
                           SystemError& error) override;
    std::unique_ptr<Volume> OpenVolume(const std::string& path, SystemError& error) override;
    bool FlushFolder(const std::string& folder, SystemError& error) override;
    bool ListFolder(const std::string& folder, std::vector<FolderEntry>& entries,
                    SystemError& error) override;
    bool Identity(const std::string& path, FileIdentity& identity, SystemError& error) override;

    // The simulated disk has no symbolic links: a name that is there leads
    // to itself.
    bool IsSymbolicLink(const std::string&) override { return false; }
    bool ResolveLinks(const std::string& path, std::string& resolved, SystemError& error) override;

    // Runs `change` on the disk under the lock and tells the change.
    void Change(const std::function<void(SimulatedDisk&)>& change);
    std::optional<std::string> ReadNow(const std::string& path) const;

  private:
    bool Rename(const std::string& from, const std::string& to, bool replace, WhenDurable durable,
                SystemError& error);

    mutable std::mutex mutex_;
    SimulatedDisk disk_;
    bool hardLinks_;
    std::function<void(const SimulatedDisk&)> afterEachChange_;
};

}  // namespace tagclean::testing
