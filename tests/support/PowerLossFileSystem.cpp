#include "support/PowerLossFileSystem.h"

#include <algorithm>
#include <cerrno>

namespace tagclean::testing {
namespace {

// A folder's path without the separator it may end with, as the disk keys it.
std::string FolderKey(std::string folder) {
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
    return folder;
}

struct Place {
    std::string folder;
    std::string name;
};

Place PlaceOf(const std::string& path) {
    const std::size_t separator = path.find_last_of("/\\");
    if (separator == std::string::npos) return {".", path};
    return {FolderKey(path.substr(0, separator + 1)), path.substr(separator + 1)};
}

constexpr std::uint64_t kFolderIndexes = std::uint64_t{1} << 62;

bool Fail(SystemError& error, long code, const char* text) {
    error = {code, text};
    return false;
}

bool NoSuchName(SystemError& error) { return Fail(error, ENOENT, "No such file or directory"); }
bool NameTaken(SystemError& error) { return Fail(error, EEXIST, "File exists"); }

}  // namespace

void SimulatedDisk::AddFolder(const std::string& path) {
    Folder& folder = folders_[FolderKey(path)];
    folder.index = kFolderIndexes + folders_.size();
}

void SimulatedDisk::AddFile(const std::string& path, const std::string& bytes) {
    const Place place = PlaceOf(path);
    const FileId file = nextFile_++;
    files_[file] = {bytes, bytes};
    Folder& folder = folders_.at(place.folder);
    folder.durable[place.name] = file;
    folder.now[place.name] = file;
}

std::optional<SimulatedDisk::FileId> SimulatedDisk::Find(const std::string& path) const {
    const Place place = PlaceOf(path);
    const auto folder = folders_.find(place.folder);
    if (folder == folders_.end()) return std::nullopt;
    const auto name = folder->second.now.find(place.name);
    if (name == folder->second.now.end()) return std::nullopt;
    return name->second;
}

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
        entries.push_back({name, FolderEntry::Kind::File, false, files_.at(file).written.size()});
    }
    for (const auto& [path, unused] : folders_) {
        if (path != key && PlaceOf(path).folder == key) {
            entries.push_back({PlaceOf(path).name, FolderEntry::Kind::Folder, false, 0});
        }
    }
    return entries;
}

SimulatedDisk::FileId SimulatedDisk::NewFile() {
    const FileId file = nextFile_++;
    files_[file] = {};
    return file;
}

void SimulatedDisk::Append(FileId file, const char* data, std::size_t size) {
    files_.at(file).written.append(data, size);
}

void SimulatedDisk::FlushFile(FileId file) {
    File& content = files_.at(file);
    content.durable = content.written;
}

void SimulatedDisk::ChangeNames(const std::string& folder,
                                std::vector<std::pair<std::string, std::optional<FileId>>> names) {
    NameChange change{FolderKey(folder), std::move(names)};
    Apply(folders_.at(change.folder).now, change);
    pending_.push_back(std::move(change));
}

void SimulatedDisk::Apply(std::map<std::string, FileId>& names, const NameChange& change) {
    for (const auto& [name, file] : change.names) {
        if (file) {
            names[name] = *file;
        } else {
            names.erase(name);
        }
    }
}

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

void SimulatedDisk::FlushFolder(const std::string& folder) {
    if (promises_ == FlushPromises::Windows) return;
    const std::string key = FolderKey(folder);
    Settle([&](std::size_t, const NameChange& change) { return change.folder == key; });
}

void SimulatedDisk::FlushVolume() {
    for (auto& [id, file] : files_) file.durable = file.written;
    Settle([](std::size_t, const NameChange&) { return true; });
}

void SimulatedDisk::MakeNamesDurable(const std::string& folder) {
    if (promises_ == FlushPromises::Posix) {
        FlushFolder(folder);
    } else {
        Settle([](std::size_t, const NameChange&) { return true; });  // the journal up to now
    }
}

SimulatedDisk SimulatedDisk::AfterPowerCut(Unflushed what) const {
    SimulatedDisk cut = *this;
    const std::size_t count = pending_.size();
    switch (what) {
        case Unflushed::Dropped:
            cut.Settle([](std::size_t, const NameChange&) { return false; });
            break;
        case Unflushed::Kept:
            cut.Settle([](std::size_t, const NameChange&) { return true; });
            break;
        case Unflushed::KeptInPart:
            if (promises_ == FlushPromises::Posix) {
                // No order among them: every other change, later ones kept
                // where earlier ones are lost.
                cut.Settle([](std::size_t i, const NameChange&) { return i % 2 == 1; });
            } else {
                // The journal's first half, in order.
                cut.Settle([count](std::size_t i, const NameChange&) { return i < count / 2; });
            }
            break;
    }
    cut.pending_.clear();
    for (auto& [id, file] : cut.files_) {
        if (what == Unflushed::Kept) file.durable = file.written;
        if (what == Unflushed::KeptInPart) {
            const std::size_t unflushed = file.written.size() - file.durable.size();
            file.durable = file.written.substr(0, file.durable.size() + unflushed / 2);
        }
        file.written = file.durable;
    }
    for (auto& [path, folder] : cut.folders_) folder.now = folder.durable;
    return cut;
}

namespace {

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

class SimulatedOutput final : public OutputFile {
  public:
    SimulatedOutput(PowerLossFileSystem& files, SimulatedDisk::FileId file)
        : files_(files), file_(file) {}
    bool Write(const char* data, std::size_t size, SystemError&) override {
        files_.Change([&](SimulatedDisk& disk) { disk.Append(file_, data, size); });
        return true;
    }
    bool Flush(SystemError&) override {
        files_.Change([&](SimulatedDisk& disk) { disk.FlushFile(file_); });
        return true;
    }
    // Starting the write-out promises nothing.
    bool StartWriteOut(SystemError&) override { return true; }
    bool Close(SystemError&) override { return true; }

  private:
    PowerLossFileSystem& files_;
    SimulatedDisk::FileId file_;
};

class SimulatedVolume final : public Volume {
  public:
    explicit SimulatedVolume(PowerLossFileSystem& files) : files_(files) {}
    bool Flush(SystemError&) override {
        files_.Change([](SimulatedDisk& disk) { disk.FlushVolume(); });
        return true;
    }

  private:
    PowerLossFileSystem& files_;
};

}  // namespace

PowerLossFileSystem::PowerLossFileSystem(SimulatedDisk disk, bool hardLinks,
                                         std::function<void(const SimulatedDisk&)> afterEachChange)
    : disk_(std::move(disk)), hardLinks_(hardLinks), afterEachChange_(std::move(afterEachChange)) {}

SimulatedDisk PowerLossFileSystem::Disk() const {
    const std::lock_guard lock(mutex_);
    return disk_;
}

void PowerLossFileSystem::Change(const std::function<void(SimulatedDisk&)>& change) {
    const std::lock_guard lock(mutex_);
    change(disk_);
    if (afterEachChange_) afterEachChange_(disk_);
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
    {
        const std::lock_guard lock(mutex_);
        if (!disk_.IsFolder(place.folder)) {
            NoSuchName(error);
            return nullptr;
        }
        if (disk_.Find(path) || disk_.IsFolder(path)) {
            NameTaken(error);
            return nullptr;
        }
    }
    Change([&](SimulatedDisk& disk) {
        file = disk.NewFile();
        disk.ChangeNames(place.folder, {{place.name, file}});
    });
    return std::make_unique<SimulatedOutput>(*this, *file);
}

std::unique_ptr<OutputFile> PowerLossFileSystem::OpenForAppend(const std::string& path,
                                                               SystemError& error) {
    std::optional<SimulatedDisk::FileId> file;
    {
        const std::lock_guard lock(mutex_);
        file = disk_.Find(path);
    }
    if (file) return std::make_unique<SimulatedOutput>(*this, *file);
    return CreateNew(path, "", error);
}

bool PowerLossFileSystem::CreateFolder(const std::string& path, SystemError& error) {
    {
        const std::lock_guard lock(mutex_);
        if (disk_.IsFolder(path) || disk_.Find(path)) return NameTaken(error);
        if (!disk_.IsFolder(PlaceOf(path).folder)) return NoSuchName(error);
    }
    // A new folder is durable at once: the runs under test make none.
    Change([&](SimulatedDisk& disk) { disk.AddFolder(path); });
    return true;
}

bool PowerLossFileSystem::FileFound(const std::string& path) {
    const std::lock_guard lock(mutex_);
    return disk_.Find(path).has_value();
}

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

bool PowerLossFileSystem::Delete(const std::string& path, SystemError& error) {
    if (!FileFound(path)) return NoSuchName(error);
    const Place place = PlaceOf(path);
    Change([&](SimulatedDisk& disk) { disk.ChangeNames(place.folder, {{place.name, {}}}); });
    return true;
}

bool PowerLossFileSystem::HardLink(const std::string& existing, const std::string& link,
                                   WhenDurable durable, SystemError& error) {
    if (!hardLinks_) return Fail(error, EPERM, "Operation not permitted");
    std::optional<SimulatedDisk::FileId> file;
    {
        const std::lock_guard lock(mutex_);
        file = disk_.Find(existing);
        if (!file) return NoSuchName(error);
        if (disk_.Find(link) || disk_.IsFolder(link)) return NameTaken(error);
    }
    const Place place = PlaceOf(link);
    Change([&](SimulatedDisk& disk) {
        disk.ChangeNames(place.folder, {{place.name, file}});
        // CreateHardLinkA has no write-through: on Windows the link reaches
        // the disk with the journal, by a later write-through.
        if (durable == WhenDurable::Now && disk.Promises() == FlushPromises::Posix) {
            disk.MakeNamesDurable(place.folder);
        }
    });
    return true;
}

bool PowerLossFileSystem::Rename(const std::string& from, const std::string& to, bool replace,
                                 WhenDurable durable, SystemError& error) {
    std::optional<SimulatedDisk::FileId> file;
    {
        const std::lock_guard lock(mutex_);
        file = disk_.Find(from);
        if (!file) return NoSuchName(error);
        if (disk_.IsFolder(to) || (!replace && disk_.Find(to))) return NameTaken(error);
    }
    const Place source = PlaceOf(from);
    const Place target = PlaceOf(to);
    Change([&](SimulatedDisk& disk) {
        if (source.folder == target.folder) {
            disk.ChangeNames(target.folder, {{target.name, file}, {source.name, {}}});
        } else {
            disk.ChangeNames(target.folder, {{target.name, file}});
            disk.ChangeNames(source.folder, {{source.name, {}}});
        }
        if (durable == WhenDurable::Now) disk.MakeNamesDurable(target.folder);
    });
    return true;
}

bool PowerLossFileSystem::RenameNoReplace(const std::string& from, const std::string& to,
                                          WhenDurable durable, SystemError& error) {
    return Rename(from, to, false, durable, error);
}

bool PowerLossFileSystem::ReplaceAtomically(const std::string& from, const std::string& to,
                                            WhenDurable durable, SystemError& error) {
    return Rename(from, to, true, durable, error);
}

std::unique_ptr<Volume> PowerLossFileSystem::OpenVolume(const std::string&, SystemError& error) {
    if (disk_.Promises() == FlushPromises::Windows) {
        Fail(error, 50, "The request is not supported.");
        return nullptr;
    }
    return std::make_unique<SimulatedVolume>(*this);
}

bool PowerLossFileSystem::FlushFolder(const std::string& folder, SystemError&) {
    Change([&](SimulatedDisk& disk) { disk.FlushFolder(folder); });
    return true;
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
        identity = {1, disk_.FolderIndex(path)};
        return true;
    }
    const std::optional<SimulatedDisk::FileId> file = disk_.Find(path);
    if (!file) return NoSuchName(error);
    identity = {1, *file};
    return true;
}

bool PowerLossFileSystem::ResolveLinks(const std::string& path, std::string& resolved,
                                       SystemError& error) {
    FileIdentity found;
    if (!Identity(path, found, error)) return false;
    resolved = path;
    return true;
}

}  // namespace tagclean::testing
