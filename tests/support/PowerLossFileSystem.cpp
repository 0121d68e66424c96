/*
 * Simulates in memory a disk that can lose power, to show what a program's files look like
 * afterwards. SimulatedDisk holds two states side by side, what running code sees and what is
 * durable; name changes wait in pending_, in order, until a flush settles them.
 * PowerLossFileSystem puts the FileSystem interface over it, and its modifying calls go through
 * Change, which holds the lock and then reports the new disk to afterEachChange_. From such a disk
 * PowerCutsToTry lists cuts, AfterPowerCut builds what one of them leaves, and Fingerprint lets
 * equal results be recognised.
 */
#include "support/PowerLossFileSystem.h"

#include <algorithm>
#include <cerrno>
#include <functional>
#include <iterator>
#include <random>

#include "support/NothingThere.h"

namespace tagclean::testing {
namespace {

// A folder's path without the separator it may end with, as the disk keys it.
std::string FolderKey(std::string folder) {
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
    // A lone separator is kept, so "/" remains a key of its own, while "a//" becomes "a".
    return folder;
}

// A path split into the key of its folder in folders_ and the last name in it.
struct Place {
    std::string folder;
    std::string name;
};

// "a/b.txt" gives {"a", "b.txt"} and a bare "b.txt" gives {".", "b.txt"}, so bare names need a
// folder "." on the disk. The separator goes into FolderKey with the folder, which makes "/b" give
// "/" and not an empty key.
Place PlaceOf(const std::string& path) {
    const std::size_t separator = path.find_last_of("/\\");
    if (separator == std::string::npos) return {".", path};
    return {FolderKey(path.substr(0, separator + 1)), path.substr(separator + 1)};
}

// Folder indexes start far above the file ids, which count up from nextFile_. Identity reports
// both under the same volume number, so an overlap would make a file and a folder look the same.
constexpr std::uint64_t kFolderIndexes = std::uint64_t{1} << 62;

// Returns false so that a caller can set the error and leave in one statement.
bool Fail(SystemError& error, long code, const char* text) {
    error = {code, text};
    return false;
}

bool NoSuchName(SystemError& error) { return Fail(error, ENOENT, "No such file or directory"); }
bool NameTaken(SystemError& error) { return Fail(error, EEXIST, "File exists"); }

}  // namespace

// The entry is made before folders_.size() is read, so the first folder gets kFolderIndexes + 1.
// No name change is queued: a folder outlasts every simulated cut.
void SimulatedDisk::AddFolder(const std::string& path) {
    Folder& folder = folders_[FolderKey(path)];
    folder.index = kFolderIndexes + folders_.size();
}

// The file starts out fully durable, in bytes and in name, as if written long before the run. Its
// folder must have been added first, since folders_.at throws otherwise.
void SimulatedDisk::AddFile(const std::string& path, const std::string& bytes) {
    const Place place = PlaceOf(path);
    const FileId file = nextFile_++;
    files_[file] = {bytes, bytes};
    Folder& folder = folders_.at(place.folder);
    folder.durable[place.name] = file;
    folder.now[place.name] = file;
}

// Looks in the current names, not the durable ones: a file just created is found although a cut
// could still lose it. Folders are not found here.
std::optional<SimulatedDisk::FileId> SimulatedDisk::Find(const std::string& path) const {
    const Place place = PlaceOf(path);
    const auto folder = folders_.find(place.folder);
    if (folder == folders_.end()) return std::nullopt;
    const auto name = folder->second.now.find(place.name);
    if (name == folder->second.now.end()) return std::nullopt;
    return name->second;
}

// Gives the written bytes, flushed or not.
std::optional<std::string> SimulatedDisk::Read(const std::string& path) const {
    const std::optional<FileId> file = Find(path);
    if (!file) return std::nullopt;
    return files_.at(*file).written;
}

bool SimulatedDisk::IsFolder(const std::string& path) const {
    return folders_.contains(FolderKey(path));
}

std::uint64_t SimulatedDisk::FolderIndex(const std::string& path) const {
    return folders_.at(FolderKey(path)).index;
}

std::vector<FolderEntry> SimulatedDisk::List(const std::string& folder) const {
    const std::string key = FolderKey(folder);
    std::vector<FolderEntry> entries;
    for (const auto& [name, file] : folders_.at(key).now) {
        entries.push_back({name, EntryKind::File, false, files_.at(file).written.size()});
    }
    for (const auto& [path, unused] : folders_) {
        // The key itself has to be skipped: PlaceOf("/") gives the folder "/" again, and
        // PlaceOf(".") gives ".", so either would list itself as its own child.
        if (path != key && PlaceOf(path).folder == key) {
            entries.push_back({PlaceOf(path).name, EntryKind::Folder, false, 0});
        }
    }
    return entries;
}

// The file has no name until ChangeNames gives it one. Entries of files_ are not removed when the
// last name goes, so an open output can still append, and a cut that loses the removal can bring
// the file back.
SimulatedDisk::FileId SimulatedDisk::NewFile() {
    const FileId file = nextFile_++;
    files_[file] = {};
    return file;
}

// Only the written bytes grow, so the durable bytes stay a prefix of them. LeftOf relies on that,
// as it is given just their length.
void SimulatedDisk::Append(FileId file, const char* data, std::size_t size) {
    files_.at(file).written.append(data, size);
}

// With Posix promises this covers the bytes alone, and the file's name still waits for
// FlushFolder. Otherwise the queued name changes up to the last one that names the file become
// durable too, other files' changes among them.
void SimulatedDisk::FlushFile(FileId file) {
    File& content = files_.at(file);
    content.durable = content.written;
    if (promises_ == FlushPromises::Posix) return;
    // The journal up to the file's last change of names.
    std::size_t last = 0;
    // With a queue of "a is file 7", "b is file 8", "a removed", flushing file 7 gives last = 1
    // and flushing file 8 gives 2. The removal holds no file id, so it never matches. A file not
    // named in the queue leaves last at 0, and nothing settles.
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        for (const auto& [name, named] : pending_[i].names) {
            if (named == file) last = i + 1;
        }
    }
    Settle([last](std::size_t i, const NameChange&) { return i < last; });
}

// The names passed in one call form one change, which a cut keeps or loses whole; names that may
// be parted need separate calls. The change shows at once in the current names and is queued for
// the durable ones. The folder must exist, since folders_.at throws otherwise.
void SimulatedDisk::ChangeNames(const std::string& folder,
                                std::vector<std::pair<std::string, std::optional<FileId>>> names) {
    NameChange change{FolderKey(folder), std::move(names)};
    Apply(folders_.at(change.folder).now, change);
    pending_.push_back(std::move(change));
}

// A name with a file id is set, replacing what it pointed to; one without an id is erased.
void SimulatedDisk::Apply(std::map<std::string, FileId>& names, const NameChange& change) {
    for (const auto& [name, file] : change.names) {
        if (file) {
            names[name] = *file;
        } else {
            names.erase(name);
        }
    }
}

// Moves the changes that the predicate picks from the queue into the durable names, oldest first,
// and keeps the rest in their order. The index passed is the position in the queue before the
// call. Order matters because a later change may overwrite the same name.
void SimulatedDisk::Settle(const std::function<bool(std::size_t, const NameChange&)>& durable) {
    std::vector<NameChange> still;
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        if (durable(i, pending_[i])) {
            Apply(folders_.at(pending_[i].folder).durable, pending_[i]);
        } else {
            still.push_back(std::move(pending_[i]));
        }
    }
    pending_ = std::move(still);
}

// Settles the changes of this folder alone. After a move between folders, flushing one side leaves
// the other side's change waiting. With Windows promises the call has no effect.
void SimulatedDisk::FlushFolder(const std::string& folder) {
    if (promises_ == FlushPromises::Windows) return;
    const std::string key = FolderKey(folder);
    Settle([&](std::size_t, const NameChange& change) { return change.folder == key; });
}

void SimulatedDisk::FlushVolume() {
    for (auto& [id, file] : files_) file.durable = file.written;
    Settle([](std::size_t, const NameChange&) { return true; });
}

// Serves calls made with WhenDurable::Now. FlushFolder does nothing under Windows promises, so
// that case settles the whole queue here instead.
void SimulatedDisk::MakeNamesDurable(const std::string& folder) {
    if (promises_ == FlushPromises::Posix) {
        FlushFolder(folder);
    } else {
        Settle([](std::size_t, const NameChange&) { return true; });  // the journal up to now
    }
}

// Each result has one flag per queued change, in queue order. Windows promises allow only prefixes
// of the queue: two changes give 00, 10 and 11. Posix promises allow any subset, so the number
// doubles with each change, and long queues are sampled.
std::vector<std::vector<bool>> SimulatedDisk::NamesAPowerCutMayKeep() const {
    const std::size_t count = pending_.size();
    std::vector<std::vector<bool>> kept;
    if (promises_ == FlushPromises::Windows) {
        // The journal's first `first` changes, for every `first`.
        for (std::size_t first = 0; first <= count; ++first) {
            std::vector<bool>& some = kept.emplace_back(count, false);
            std::fill_n(some.begin(), first, true);
        }
        return kept;
    }
    if (count <= kEverySubsetUpTo) {
        // Bit i of subset stands for change i: with two changes, subset 2 keeps only the second.
        // An empty queue still gives one result, an empty one. The shift needs kEverySubsetUpTo to
        // stay below 32.
        for (std::uint32_t subset = 0; subset < (std::uint32_t{1} << count); ++subset) {
            std::vector<bool>& some = kept.emplace_back(count);
            for (std::size_t i = 0; i < count; ++i) some[i] = (subset >> i & 1) != 0;
        }
        return kept;
    }
    // Too many subsets to try them all: take none, all, each change alone and all but each one,
    // then random ones.
    kept.emplace_back(count, false);
    kept.emplace_back(count, true);
    for (std::size_t i = 0; i < count; ++i) {
        kept.emplace_back(count, false)[i] = true;
        kept.emplace_back(count, true)[i] = false;
    }
    // The same sample for the same number of changes, run after run.
    std::mt19937_64 draw(0x5EEDF00D + count);
    // The bits come straight from the engine, whose output the C++ standard fixes; a distribution
    // could draw differently from one library to another.
    for (int sample = 0; sample < kSampledSubsets; ++sample) {
        std::vector<bool>& some = kept.emplace_back(count);
        for (std::size_t i = 0; i < count; ++i) some[i] = (draw() & 1) != 0;
    }
    return kept;
}

namespace {

constexpr UnflushedBytes kEveryWay[] = {UnflushedBytes::Dropped, UnflushedBytes::Kept,
                                        UnflushedBytes::CutShort, UnflushedBytes::Zeroed,
                                        UnflushedBytes::Torn};

}  // namespace

// Pairs each set of kept names with ways of treating unflushed bytes. Up to kEveryWayUpTo sets,
// each gets all five ways. Beyond that only "none" and "all" do, and the others take one way in
// turn: set 7 gets 7 % 5 = 2, CutShort.
std::vector<PowerCut> SimulatedDisk::PowerCutsToTry() const {
    const std::vector<std::vector<bool>> subsets = NamesAPowerCutMayKeep();
    std::vector<PowerCut> cuts;
    for (std::size_t i = 0; i < subsets.size(); ++i) {
        const std::vector<bool>& names = subsets[i];
        // True when no two neighbouring flags differ, which includes an empty queue, so unflushed
        // bytes are tried in each way even when no name is at stake.
        const bool noneOrAll =
            std::adjacent_find(names.begin(), names.end(), std::not_equal_to<>()) == names.end();
        if (noneOrAll || subsets.size() <= kEveryWayUpTo) {
            for (const UnflushedBytes bytes : kEveryWay) cuts.push_back({names, bytes});
        } else {
            cuts.push_back({names, kEveryWay[i % std::size(kEveryWay)]});
        }
    }
    return cuts;
}

namespace {

constexpr std::size_t kSector = 512;

// What a sector the disk never wrote may hold: anything but what was meant
// for it. Drawn from the file's place, so that a cut is the same every run.
char StaleByte(std::size_t offset) {
    return static_cast<char>((offset * 0x9E3779B1u >> 13) ^ 0xA5);
}

// What the power cut leaves of a file whose first `durable` bytes of
// `written` are durable.
std::string LeftOf(const std::string& written, std::size_t durable, UnflushedBytes what) {
    // The durable length must not exceed the written size. In each case the bytes before it come
    // out unchanged.
    switch (what) {
        case UnflushedBytes::Dropped:
            return written.substr(0, durable);
        case UnflushedBytes::Kept:
            return written;
        case UnflushedBytes::CutShort:
            // Half of the unflushed bytes survive, rounded down: 100 durable of 301 written leaves
            // 100 + 201 / 2 = 200. A single unflushed byte is lost.
            return written.substr(0, durable + (written.size() - durable) / 2);
        case UnflushedBytes::Zeroed: {
            std::string left = written;
            // The length survives but the data does not, so a check of the size alone cannot tell
            // this file from a complete one.
            std::fill(left.begin() + static_cast<std::ptrdiff_t>(durable), left.end(), '\0');
            return left;
        }
        case UnflushedBytes::Torn: {
            // Every other sector written, beginning with one that was not.
            std::string left = written;
            for (std::size_t at = durable; at < left.size(); ++at) {
                // With 600 bytes durable, which end in sector 1, bytes 600 to 1023 turn stale,
                // 1024 to 1535 are kept, and so on. Comparing parities makes the damage begin
                // right after the durable bytes, wherever they end.
                if (at / kSector % 2 == durable / kSector % 2) left[at] = StaleByte(at);
            }
            return left;
        }
    }
    return written;
}

}  // namespace

// Works on a copy, so many cuts can be tried on one disk. Afterwards the current and durable
// states are equal and the queue is empty, so a recovery can be run on the result and cut in its
// turn.
SimulatedDisk SimulatedDisk::AfterPowerCut(const PowerCut& cut) const {
    SimulatedDisk after = *this;
    after.Settle([&](std::size_t i, const NameChange&) {
        // A change beyond the end of namesKept counts as lost.
        return i < cut.namesKept.size() && cut.namesKept[i];
    });
    after.pending_.clear();
    for (auto& [id, file] : after.files_) {
        file.durable = LeftOf(file.written, file.durable.size(), cut.bytes);
        file.written = file.durable;
    }
    // This has to follow Settle, which has just put the kept changes into the durable names.
    for (auto& [path, folder] : after.folders_) folder.now = folder.durable;
    return after;
}

// Describes the durable state only. Files are numbered as they are met, not by id, so disks that
// differ only in ids print alike, while hard links still show: two names for "hi" print as "a 0
// 2:hi" and "b 0". The size before the bytes keeps contents with line breaks from being mistaken
// for further entries.
std::string SimulatedDisk::Fingerprint() const {
    std::string print;
    std::map<FileId, std::size_t> numberOf;  // files by their first name
    for (const auto& [path, folder] : folders_) {
        print.append(path).append("\n");
        for (const auto& [name, file] : folder.durable) {
            const auto [known, added] = numberOf.emplace(file, numberOf.size());
            print.append(name).append(" ").append(std::to_string(known->second));
            if (added) {
                const std::string& bytes = files_.at(file).durable;
                print.append(" ").append(std::to_string(bytes.size())).append(":").append(bytes);
            }
            print.append("\n");
        }
    }
    return print;
}

namespace {

// Holds its own copy of the bytes as they were at opening, so later writes, renames or deletions
// do not affect a reader, and reading needs no lock. A read at the end succeeds with a count of 0.
class SimulatedInput final : public InputFile {
  public:
    explicit SimulatedInput(std::string bytes) : bytes_(std::move(bytes)) {}
    bool Read(char* buffer, std::size_t capacity, std::size_t& count, SystemError&) override {
        count = std::min(capacity, bytes_.size() - offset_);
        std::copy_n(bytes_.data() + offset_, count, buffer);
        offset_ += count;
        return true;
    }
    bool Size(std::uint64_t& size, SystemError&) override {
        size = bytes_.size();
        return true;
    }

  private:
    std::string bytes_;
    std::size_t offset_ = 0;
};

// Keeps the file's id and not its path, so writes follow the file through a rename or deletion.
// Each write and flush is a change of its own, after which afterEachChange_ runs. The file system
// must outlive this object.
class SimulatedOutput final : public OutputFile {
  public:
    SimulatedOutput(PowerLossFileSystem& files, SimulatedDisk::FileId file)
        : files_(files), file_(file) {}
    bool Write(const char* data, std::size_t size, SystemError&) override {
        return files_.Change([&](SimulatedDisk& disk) {
            disk.Append(file_, data, size);
            return true;
        });
    }
    bool Flush(SystemError&) override {
        return files_.Change([&](SimulatedDisk& disk) {
            disk.FlushFile(file_);
            return true;
        });
    }
    // Starting the write-out promises nothing.
    bool StartWriteOut(SystemError&) override { return true; }
    // Closing flushes nothing: unflushed bytes can still be lost.
    bool Close(SystemError&) override { return true; }

  private:
    PowerLossFileSystem& files_;
    SimulatedDisk::FileId file_;
};

class SimulatedVolume final : public Volume {
  public:
    explicit SimulatedVolume(PowerLossFileSystem& files) : files_(files) {}
    bool Flush(SystemError&) override {
        return files_.Change([](SimulatedDisk& disk) {
            disk.FlushVolume();
            return true;
        });
    }

  private:
    PowerLossFileSystem& files_;
};

// Whether anything, file or folder, has the name `path`.
bool Taken(const SimulatedDisk& disk, const std::string& path) {
    return disk.Find(path) || disk.IsFolder(path);
}

}  // namespace

// Calls this class does not override end in NothingThere and so reach no real disk.
PowerLossFileSystem::PowerLossFileSystem(SimulatedDisk disk, bool hardLinks,
                                         std::function<void(const SimulatedDisk&)> afterEachChange)
    : ForwardingFileSystem(NothingThere()),
      disk_(std::move(disk)),
      hardLinks_(hardLinks),
      afterEachChange_(std::move(afterEachChange)) {}

// The copy is made under the lock, so it never shows a change half done.
SimulatedDisk PowerLossFileSystem::Disk() const {
    const std::lock_guard lock(mutex_);
    return disk_;
}

// The function passed in must leave the disk untouched when it returns false, as no report is made
// then. afterEachChange_ runs with the lock still held, so it sees exactly the state after this
// change and should work from the disk it is handed.
bool PowerLossFileSystem::Change(const std::function<bool(SimulatedDisk&)>& change) {
    const std::lock_guard lock(mutex_);
    if (!change(disk_)) return false;
    if (afterEachChange_) afterEachChange_(disk_);
    return true;
}

std::optional<std::string> PowerLossFileSystem::ReadNow(const std::string& path) const {
    const std::lock_guard lock(mutex_);
    return disk_.Read(path);
}

std::unique_ptr<InputFile> PowerLossFileSystem::OpenForReading(const std::string& path,
                                                               SystemError& error) {
    const std::optional<std::string> bytes = ReadNow(path);
    if (!bytes) {
        NoSuchName(error);
        return nullptr;
    }
    return std::make_unique<SimulatedInput>(*bytes);
}

std::unique_ptr<OutputFile> PowerLossFileSystem::CreateNew(const std::string& path,
                                                           const std::string&, SystemError& error) {
    std::optional<SimulatedDisk::FileId> file;
    const Place place = PlaceOf(path);
    Change([&](SimulatedDisk& disk) {
        // This check comes first because ChangeNames throws for a folder that is not there.
        if (!disk.IsFolder(place.folder)) return NoSuchName(error);
        if (Taken(disk, path)) return NameTaken(error);
        file = disk.NewFile();
        disk.ChangeNames(place.folder, {{place.name, file}});
        return true;
    });
    if (!file) return nullptr;
    return std::make_unique<SimulatedOutput>(*this, *file);
}

std::unique_ptr<OutputFile> PowerLossFileSystem::OpenForAppend(const std::string& path,
                                                               SystemError& error) {
    std::optional<SimulatedDisk::FileId> file;
    const Place place = PlaceOf(path);
    Change([&](SimulatedDisk& disk) {
        file = disk.Find(path);
        if (file) return false;  // nothing changes yet
        if (!disk.IsFolder(place.folder)) return NoSuchName(error);
        if (disk.IsFolder(path)) return NameTaken(error);
        file = disk.NewFile();
        disk.ChangeNames(place.folder, {{place.name, file}});
        return true;
    });
    // The id, not the result of Change, tells success: for an existing file the function returned
    // false merely because nothing changed, yet file is set.
    if (!file) return nullptr;
    return std::make_unique<SimulatedOutput>(*this, *file);
}

bool PowerLossFileSystem::CreateFolder(const std::string& path, SystemError& error) {
    // A new folder is durable at once: the runs under test make none.
    return Change([&](SimulatedDisk& disk) {
        if (Taken(disk, path)) return NameTaken(error);
        if (!disk.IsFolder(PlaceOf(path).folder)) return NoSuchName(error);
        disk.AddFolder(path);
        return true;
    });
}

bool PowerLossFileSystem::FileExists(const std::string& path) {
    const std::lock_guard lock(mutex_);
    return disk_.Find(path).has_value();
}

// Hard links to one file share its id and so compare equal. A path that does not exist equals
// nothing, not even itself.
bool PowerLossFileSystem::SameFile(const std::string& first, const std::string& second) {
    FileIdentity one;
    FileIdentity two;
    SystemError ignored;
    return Identity(first, one, ignored) && Identity(second, two, ignored) && one == two;
}

bool PowerLossFileSystem::FolderExists(const std::string& path) {
    const std::lock_guard lock(mutex_);
    return disk_.IsFolder(path);
}

// Removes one name and leaves the bytes, which other links may share. A folder is reported as
// missing, since Find sees only files.
bool PowerLossFileSystem::Delete(const std::string& path, SystemError& error) {
    const Place place = PlaceOf(path);
    return Change([&](SimulatedDisk& disk) {
        if (!disk.Find(path)) return NoSuchName(error);
        disk.ChangeNames(place.folder, {{place.name, {}}});
        return true;
    });
}

bool PowerLossFileSystem::HardLink(const std::string& existing, const std::string& link,
                                   WhenDurable durable, SystemError& error) {
    if (!hardLinks_) return Fail(error, EPERM, "Operation not permitted");
    const Place place = PlaceOf(link);
    return Change([&](SimulatedDisk& disk) {
        const std::optional<SimulatedDisk::FileId> file = disk.Find(existing);
        if (!file) return NoSuchName(error);
        if (Taken(disk, link)) return NameTaken(error);
        disk.ChangeNames(place.folder, {{place.name, file}});
        // Runs within the same Change, so afterEachChange_ sees the link only once it is durable.
        if (durable == WhenDurable::Now) disk.MakeNamesDurable(place.folder);
        return true;
    });
}

bool PowerLossFileSystem::Rename(const std::string& from, const std::string& to, bool replace,
                                 WhenDurable durable, SystemError& error) {
    const Place source = PlaceOf(from);
    const Place target = PlaceOf(to);
    return Change([&](SimulatedDisk& disk) {
        const std::optional<SimulatedDisk::FileId> file = disk.Find(from);
        if (!file) return NoSuchName(error);
        if (disk.IsFolder(to) || (!replace && disk.Find(to))) return NameTaken(error);
        // Within one folder both halves of the rename are one change, so a cut leaves the old name
        // or the new one. Across folders they are two, and the new name goes first: where a cut
        // keeps a prefix of the queue, the file cannot lose both names.
        if (source.folder == target.folder) {
            disk.ChangeNames(target.folder, {{target.name, file}, {source.name, {}}});
        } else {
            disk.ChangeNames(target.folder, {{target.name, file}});
            disk.ChangeNames(source.folder, {{source.name, {}}});
        }
        // Only the target folder is named, so with Posix promises the old name in another folder
        // may return after a cut.
        if (durable == WhenDurable::Now) disk.MakeNamesDurable(target.folder);
        return true;
    });
}

bool PowerLossFileSystem::RenameNoReplace(const std::string& from, const std::string& to,
                                          WhenDurable durable, SystemError& error) {
    return Rename(from, to, false, durable, error);
}

bool PowerLossFileSystem::ReplaceAtomically(const std::string& from, const std::string& to,
                                            WhenDurable durable, SystemError& error) {
    return Rename(from, to, true, durable, error);
}

// With Windows promises the volume cannot be opened, so code under test has to manage without a
// volume flush.
std::unique_ptr<Volume> PowerLossFileSystem::OpenVolume(const std::string&, SystemError& error) {
    if (disk_.Promises() == FlushPromises::Windows) {
        Fail(error, 50, "The request is not supported.");
        return nullptr;
    }
    return std::make_unique<SimulatedVolume>(*this);
}

// Reports success even where the disk's promises make the flush do nothing, and for a folder that
// does not exist.
bool PowerLossFileSystem::FlushFolder(const std::string& folder, SystemError&) {
    return Change([&](SimulatedDisk& disk) {
        disk.FlushFolder(folder);
        return true;
    });
}

bool PowerLossFileSystem::ListFolder(const std::string& folder, std::vector<FolderEntry>& entries,
                                     SystemError& error) {
    const std::lock_guard lock(mutex_);
    if (!disk_.IsFolder(folder)) return NoSuchName(error);
    entries = disk_.List(folder);
    return true;
}

bool PowerLossFileSystem::Identity(const std::string& path, FileIdentity& identity,
                                   SystemError& error) {
    const std::lock_guard lock(mutex_);
    if (disk_.IsFolder(path)) {
        // The volume number is the same throughout, so the index alone tells things apart.
        identity = {1, disk_.FolderIndex(path)};
        return true;
    }
    const std::optional<SimulatedDisk::FileId> file = disk_.Find(path);
    if (!file) return NoSuchName(error);
    identity = {1, *file};
    return true;
}

// The simulated disk has no symbolic links, so an existing path resolves to itself, spelled as
// given.
bool PowerLossFileSystem::ResolveLinks(const std::string& path, std::string& resolved,
                                       SystemError& error) {
    FileIdentity found;
    if (!Identity(path, found, error)) return false;
    resolved = path;
    return true;
}

}  // namespace tagclean::testing
