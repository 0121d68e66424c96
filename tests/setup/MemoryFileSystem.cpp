/*
 * Keeps folders, file contents and read-only marks in separate containers that the set-up calls
 * fill and the file calls consult. Opening, creating and the two existence queries log themselves
 * first, so refused attempts are recorded too. An opened file writes straight into the stored
 * content, which Content then returns.
 */
#include "setup/MemoryFileSystem.h"

namespace tagclean::setup::testing {
namespace {

constexpr long kErrorPathNotFound = 3;
constexpr long kErrorAccessDenied = 5;
constexpr long kErrorAlreadyExists = 183;

// Gives folder names one form for storing and looking up: "C:\Logs\" becomes "C:\Logs", and "C:\"
// becomes "C:".
std::string WithoutBackslash(std::string path) {
    while (!path.empty() && path.back() == '\\') path.pop_back();
    return path;
}

// "C:\Logs\a.log" gives "C:\Logs". A name with no backslash left, such as "C:\", gives an empty
// parent.
std::string ParentOf(const std::string& path) {
    const std::string name = WithoutBackslash(path);
    const std::size_t slash = name.find_last_of('\\');
    return slash == std::string::npos ? std::string() : name.substr(0, slash);
}

template <class Result>
Result Refused(SystemError& error, long code, Result result) {
    error = {code, "Refused by the test's file system"};
    return result;
}

class MemoryAppender final : public OutputFile {
  public:
    // Refers to the string inside files_, so the file system must outlive the appender. Map
    // entries do not move, so adding other files does no harm.
    explicit MemoryAppender(std::string& content) : content_(content) {}
    bool Write(const char* data, std::size_t size, SystemError&) override {
        content_.append(data, size);
        return true;
    }
    bool Flush(SystemError&) override { return true; }
    bool StartWriteOut(SystemError&) override { return true; }
    bool Close(SystemError&) override { return true; }

  private:
    std::string& content_;
};

}  // namespace

void MemoryFileSystem::AddFolder(const std::string& path) {
    folders_.insert(WithoutBackslash(path));
}

void MemoryFileSystem::AddFile(const std::string& path, const std::string& content) {
    // The path is the key exactly as written, and no folder has to exist for it.
    files_[path] = content;
}

void MemoryFileSystem::MakeReadOnly(const std::string& path) { readOnly_.insert(path); }

std::string MemoryFileSystem::Content(const std::string& path) const {
    const auto file = files_.find(path);
    return file == files_.end() ? std::string() : file->second;
}

bool MemoryFileSystem::HasFolder(const std::string& path) const {
    return folders_.count(WithoutBackslash(path)) != 0;
}

std::unique_ptr<OutputFile> MemoryFileSystem::OpenForAppend(const std::string& path,
                                                            SystemError& error) {
    calls_.push_back("append " + path);
    // The folder is checked before the read-only mark, so a read-only file in a missing folder
    // answers 3, not 5.
    if (!HasFolder(ParentOf(path))) return Refused(error, kErrorPathNotFound, nullptr);
    if (readOnly_.count(path) != 0) return Refused(error, kErrorAccessDenied, nullptr);
    // Indexing the map adds an empty entry for a new path, so the file exists from the open on,
    // even if nothing is written.
    return std::make_unique<MemoryAppender>(files_[path]);
}

bool MemoryFileSystem::CreateFolder(const std::string& path, SystemError& error) {
    calls_.push_back("mkdir " + path);
    if (HasFolder(path)) return Refused(error, kErrorAlreadyExists, false);
    // Parents are not made along the way: "C:\a\b" is refused until "C:\a" is there.
    if (!HasFolder(ParentOf(path))) return Refused(error, kErrorPathNotFound, false);
    AddFolder(path);
    return true;
}

bool MemoryFileSystem::FileExists(const std::string& path) {
    calls_.push_back("file? " + path);
    return files_.count(path) != 0;
}

bool MemoryFileSystem::FolderExists(const std::string& path) {
    calls_.push_back("folder? " + path);
    return HasFolder(path);
}

bool MemoryFileSystem::IsReadOnly(const std::string& path) { return readOnly_.count(path) != 0; }

}  // namespace tagclean::setup::testing
