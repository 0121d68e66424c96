#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "support/ForwardingFileSystem.h"

namespace tagclean::testing {

// Which platform's promises about flushes the simulated disk keeps.
//
// POSIX: fsync of a file makes its bytes durable, never its names; fsync of
// a folder makes the name changes in it durable, in no order among
// themselves; syncfs makes everything on the volume durable. Until then any
// subset of the name changes may survive a power cut.
//
// Windows: FlushFileBuffers makes a file's bytes durable, and its names with
// them. Name changes go to the volume's one journal (NTFS) in the order they
// were made; a move with MOVEFILE_WRITE_THROUGH, or that flush of a file,
// returns only once the journal is on the disk up to and including that
// change, so every earlier name change is durable with it. Without a later
// one a change may be lost, and only the journal's order is kept: a power
// cut keeps a first part of the changes. There is no flush of a folder or of
// a volume for an ordinary user.
enum class FlushPromises { Posix, Windows };

// What a power cut leaves of the bytes written to a file but not flushed.
// Neither system promises more than that the flushed bytes are there: a file
// may come back as it was flushed, whole, cut short, or at its full length
// with zeros or other data where the unflushed bytes were (its size reached
// the disk, its blocks did not: the sectors that the disk had not written
// hold what they held before).
enum class UnflushedBytes { Dropped, Kept, CutShort, Zeroed, Torn };

// Which of the name changes not yet durable a power cut keeps, each in the
// order they were made (those past the end are lost), and what it leaves of
// the unflushed bytes. The default loses everything not flushed.
struct PowerCut {
    std::vector<bool> namesKept;
    UnflushedBytes bytes = UnflushedBytes::Dropped;
};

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

    // The power cuts to try on the disk as it is now, every way its promises
    // leave open. The name changes a cut keeps: on POSIX every subset of
    // them while there are at most kEverySubsetUpTo, past that a fixed
    // sample (none, all, each one alone kept and alone lost, and subsets
    // drawn with a fixed seed); on Windows every first part of the journal.
    // What a cut leaves of the unflushed bytes: every way, for each such
    // subset while there are at most kEveryWayUpTo of them, and for none and
    // all kept; past that, each subset with one way in turn, so that every
    // way meets every kind of subset.
    std::vector<PowerCut> PowerCutsToTry() const;
    static constexpr std::size_t kEverySubsetUpTo = 10;
    static constexpr int kSampledSubsets = 64;
    static constexpr std::size_t kEveryWayUpTo = 32;

    // The disk as the power cut leaves it: the name changes it keeps made
    // durable, the others gone, and the unflushed bytes of every file as it
    // says.
    SimulatedDisk AfterPowerCut(const PowerCut& cut) const;

    // What tells one state of the durable disk apart from another: each
    // folder's names, which of them are one file, and every file's bytes.
    std::string Fingerprint() const;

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
    // Makes a file's bytes durable; on Windows its names too (the journal up
    // to now).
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
    // The subsets of the pending name changes that PowerCutsToTry takes.
    std::vector<std::vector<bool>> NamesAPowerCutMayKeep() const;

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
// Calls may come from several threads; a call that checks a name before it
// changes one (an exclusive create, a link, a rename) checks and changes
// under one lock, as the system does. The simulated disk has no symbolic
// links and no read-only marks: those questions are answered no, as
// NothingThere answers them.
class PowerLossFileSystem final : public ForwardingFileSystem {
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
    bool FileExists(const std::string& path) override;
    bool SameFile(const std::string& first, const std::string& second) override;
    bool FolderExists(const std::string& path) override;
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

    // A name that is there leads to itself.
    bool ResolveLinks(const std::string& path, std::string& resolved, SystemError& error) override;

    // Runs `change` on the disk under the lock. When it answers true it
    // changed the disk, and the change is told; false leaves the disk as it
    // was (a check that refused the change, which fills the caller's error).
    bool Change(const std::function<bool(SimulatedDisk&)>& change);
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
