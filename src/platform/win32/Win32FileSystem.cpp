#include <windows.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/FileSystem.h"
#include "platform/win32/FinalPath.h"
#include "platform/win32/Handles.h"
#include "platform/win32/SystemPath.h"
#include "platform/win32/Win32SystemErrors.h"

namespace tagclean {
namespace {

// ReadFile and WriteFile take a 32-bit count.
constexpr std::size_t kLargestTransfer = 1u << 30;

DWORD AttributesOf(const std::string& path) {
    const std::optional<std::wstring> wide = SystemPath(path);
    return wide ? ::GetFileAttributesW(wide->c_str()) : INVALID_FILE_ATTRIBUTES;
}

template <class Result>
Result Failed(SystemError& error, Result result) {
    Win32SystemErrors errors;
    error = LastSystemError(errors);
    return result;
}

class Win32InputFile final : public InputFile {
  public:
    explicit Win32InputFile(UniqueFileHandle file) : file_(std::move(file)) {}

    bool Read(char* buffer, std::size_t capacity, std::size_t& count, SystemError& error) override {
        count = 0;
        DWORD got = 0;
        const auto wanted = static_cast<DWORD>(std::min(capacity, kLargestTransfer));
        if (!::ReadFile(file_.get(), buffer, wanted, &got, nullptr)) return Failed(error, false);
        count = got;
        return true;
    }

    bool Size(std::uint64_t& size, SystemError& error) override {
        LARGE_INTEGER bytes{};
        if (!::GetFileSizeEx(file_.get(), &bytes)) return Failed(error, false);
        size = static_cast<std::uint64_t>(bytes.QuadPart);
        return true;
    }

  private:
    UniqueFileHandle file_;
};

DWORD WriteThrough(WhenDurable durable) {
    return durable == WhenDurable::Now ? MOVEFILE_WRITE_THROUGH : 0;
}

class Win32OutputFile final : public OutputFile {
  public:
    explicit Win32OutputFile(UniqueFileHandle file) : file_(std::move(file)) {}

    bool Write(const char* data, std::size_t size, SystemError& error) override {
        while (size > 0) {
            DWORD put = 0;
            const auto part = static_cast<DWORD>(std::min(size, kLargestTransfer));
            if (!::WriteFile(file_.get(), data, part, &put, nullptr)) return Failed(error, false);
            data += put;
            size -= put;
        }
        return true;
    }

    bool Flush(SystemError& error) override {
        return ::FlushFileBuffers(file_.get()) ? true : Failed(error, false);
    }

    // Windows has no write-out that does not wait; each file is flushed on its own.
    bool StartWriteOut(SystemError&) override { return true; }

    bool Close(SystemError& error) override {
        return ::CloseHandle(file_.release()) ? true : Failed(error, false);
    }

  private:
    UniqueFileHandle file_;
};

// Whether `path` can name one folder entry only: no wildcard, as a search
// would take it, and no separator at its end, which a search refuses.
bool NamesOneEntry(std::string_view path) {
    return path.find_first_of("*?") == std::string_view::npos && !path.empty() &&
           path.back() != '\\' && path.back() != '/';
}

// The attributes of the first entry that a search for `path` finds, wildcards
// and all; INVALID_FILE_ATTRIBUTES when it finds none. A search lists the
// folder (under Wine, several round trips): where `path` names one entry,
// its attributes alone say the same.
DWORD FirstFoundAttributes(const std::string& path) {
    const std::optional<std::wstring> wide = SystemPath(path);
    if (!wide) return INVALID_FILE_ATTRIBUTES;
    WIN32_FIND_DATAW found{};
    const UniqueFindHandle search(::FindFirstFileW(wide->c_str(), &found));
    return search ? found.dwFileAttributes : INVALID_FILE_ATTRIBUTES;
}

// A handle to ask a file's identity through. Opening for no access at all
// leaves others undisturbed.
UniqueFileHandle OpenForIdentity(const std::string& path) {
    const std::optional<std::wstring> wide = SystemPath(path);
    if (!wide) return UniqueFileHandle();
    return UniqueFileHandle(::CreateFileW(
        wide->c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
}

// Whether two open handles lead to one file: the same volume and index. The
// identity costs far more than the open (the volume's serial number is a
// question to the volume; under Wine, to another process), so it is asked
// only once both names are open: a name that leads nowhere, as a temporary
// file's usually does, costs no identity at all.
bool SameIdentity(const UniqueFileHandle& first, const UniqueFileHandle& second) {
    BY_HANDLE_FILE_INFORMATION one{};
    BY_HANDLE_FILE_INFORMATION two{};
    return ::GetFileInformationByHandle(first.get(), &one) &&
           ::GetFileInformationByHandle(second.get(), &two) &&
           one.dwVolumeSerialNumber == two.dwVolumeSerialNumber &&
           one.nFileIndexHigh == two.nFileIndexHigh && one.nFileIndexLow == two.nFileIndexLow;
}

EntryKind KindOf(DWORD attributes) {
    // Symbolic links and junctions alike: a walk must not follow either.
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) return EntryKind::Link;
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return EntryKind::Folder;
    return EntryKind::File;
}

class Win32FileSystem final : public FileSystem {
  public:
    std::unique_ptr<InputFile> OpenForReading(const std::string& path,
                                              SystemError& error) override {
        const std::optional<std::wstring> wide = SystemPath(path);
        if (!wide) return Failed(error, nullptr);
        // Others may read, and the file may be renamed or replaced while open.
        UniqueFileHandle file(::CreateFileW(
            wide->c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
            nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
        if (!file) return Failed(error, nullptr);
        return std::make_unique<Win32InputFile>(std::move(file));
    }

    std::unique_ptr<OutputFile> CreateNew(const std::string& path, const std::string& like,
                                          SystemError& error) override {
        const std::optional<std::wstring> wide = SystemPath(path);
        if (!wide) return Failed(error, nullptr);
        const DWORD model = like.empty() ? FILE_ATTRIBUTE_NORMAL : AttributesOf(like);
        if (model == INVALID_FILE_ATTRIBUTES) return Failed(error, nullptr);
        const DWORD kept = model & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
        // CREATE_NEW refuses every existing name, a symbolic link included.
        UniqueFileHandle file(::CreateFileW(
            wide->c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
            (kept != 0 ? kept : FILE_ATTRIBUTE_NORMAL) | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
        if (!file) return Failed(error, nullptr);
        return std::make_unique<Win32OutputFile>(std::move(file));
    }

    std::unique_ptr<OutputFile> OpenForAppend(const std::string& path,
                                              SystemError& error) override {
        const std::optional<std::wstring> wide = SystemPath(path);
        if (!wide) return Failed(error, nullptr);
        // Append access alone makes every write go to the end of the file.
        UniqueFileHandle file(::CreateFileW(wide->c_str(), FILE_APPEND_DATA, FILE_SHARE_READ,
                                            nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file) return Failed(error, nullptr);
        return std::make_unique<Win32OutputFile>(std::move(file));
    }

    bool CreateFolder(const std::string& path, SystemError& error) override {
        const std::optional<std::wstring> wide = SystemPath(path);
        return wide && ::CreateDirectoryW(wide->c_str(), nullptr) ? true : Failed(error, false);
    }

    bool FileExists(const std::string& path) override {
        const DWORD attributes =
            NamesOneEntry(path) ? AttributesOf(path) : FirstFoundAttributes(path);
        return attributes != INVALID_FILE_ATTRIBUTES &&
               (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
    }

    bool SameFile(const std::string& first, const std::string& second) override {
        // An open costs a round trip to the system too: the name that most
        // often leads nowhere is opened alone first.
        const UniqueFileHandle secondHandle = OpenForIdentity(second);
        if (!secondHandle) return false;
        const UniqueFileHandle firstHandle = OpenForIdentity(first);
        return firstHandle && SameIdentity(firstHandle, secondHandle);
    }

    bool FolderExists(const std::string& path) override {
        const DWORD attributes = AttributesOf(path);
        return attributes != INVALID_FILE_ATTRIBUTES &&
               (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    }

    bool IsSymbolicLink(const std::string& path) override {
        const DWORD attributes = AttributesOf(path);
        return attributes != INVALID_FILE_ATTRIBUTES &&
               (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    }

    // The reparse point is not enough: under Wine a Unix symbolic link to a
    // file has none, and it cannot be told here whether Wine runs this.
    bool LinksMayPassForFiles() override { return true; }

    bool IsReadOnly(const std::string& path) override {
        const DWORD attributes = AttributesOf(path);
        return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
    }

    bool Delete(const std::string& path, SystemError& error) override {
        const std::optional<std::wstring> wide = SystemPath(path);
        return wide && ::DeleteFileW(wide->c_str()) ? true : Failed(error, false);
    }

    // CreateHardLinkW has no write-through to ask for. A flush of the file
    // through its new name puts its metadata, that name among it, on the
    // disk, and NTFS commits the folder's entry for it with them: its journal
    // is on the disk up to the link. (Wine's flush is fsync of the file, which
    // on Linux carries the new name only where the file system journals the
    // two together, as ext4 and XFS do; Wine ignores a rename's write-through
    // too.)
    bool HardLink(const std::string& existing, const std::string& link, WhenDurable durable,
                  SystemError& error) override {
        const std::optional<std::wstring> wideExisting = SystemPath(existing);
        const std::optional<std::wstring> wideLink = wideExisting ? SystemPath(link) : std::nullopt;
        if (!wideLink || !::CreateHardLinkW(wideLink->c_str(), wideExisting->c_str(), nullptr)) {
            return Failed(error, false);
        }
        if (durable == WhenDurable::Deferred || FlushThrough(*wideLink, error)) return true;
        // A name not known to be on the disk is taken back, as if never made.
        ::DeleteFileW(wideLink->c_str());
        return false;
    }

    bool RenameNoReplace(const std::string& from, const std::string& to, WhenDurable durable,
                         SystemError& error) override {
        return Move(from, to, WriteThrough(durable), error);
    }

    bool ReplaceAtomically(const std::string& from, const std::string& to, WhenDurable durable,
                           SystemError& error) override {
        // Not ReplaceFileW: it would overwrite a backup, and Wine's leaves the
        // target name empty for a moment.
        return Move(from, to, MOVEFILE_REPLACE_EXISTING | WriteThrough(durable), error);
    }

    // Flushing a whole volume takes administrator rights, which the program
    // must not need; callers flush file by file instead.
    std::unique_ptr<Volume> OpenVolume(const std::string&, SystemError& error) override {
        ::SetLastError(ERROR_NOT_SUPPORTED);
        return Failed(error, nullptr);
    }

    // A folder's names reach the disk through the write-through of the
    // calls that change them.
    bool FlushFolder(const std::string&, SystemError&) override { return true; }

    bool ListFolder(const std::string& folder, std::vector<FolderEntry>& entries,
                    SystemError& error) override {
        std::string pattern = folder;
        if (!pattern.empty() && pattern.back() != '\\' && pattern.back() != '/') pattern += '\\';
        pattern += '*';
        const std::optional<std::wstring> widePattern = SystemPath(pattern);
        if (!widePattern) return Failed(error, false);
        WIN32_FIND_DATAW found{};
        UniqueFindHandle search(::FindFirstFileW(widePattern->c_str(), &found));
        if (!search) {
            // The root of an empty drive has not even "." to list.
            if (::GetLastError() != ERROR_FILE_NOT_FOUND) return Failed(error, false);
            entries.clear();
            return true;
        }
        std::vector<FolderEntry> listed;
        do {
            const std::wstring_view name = found.cFileName;
            if (name == L"." || name == L"..") continue;
            listed.push_back({ProgramText(name), KindOf(found.dwFileAttributes),
                              (found.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN) != 0,
                              (std::uint64_t{found.nFileSizeHigh} << 32) | found.nFileSizeLow});
        } while (::FindNextFileW(search.get(), &found));
        if (::GetLastError() != ERROR_NO_MORE_FILES) return Failed(error, false);
        entries = std::move(listed);
        return true;
    }

    bool Identity(const std::string& path, FileIdentity& identity, SystemError& error) override {
        const UniqueFileHandle file = OpenThroughLinks(path);
        BY_HANDLE_FILE_INFORMATION information{};
        if (!file || !::GetFileInformationByHandle(file.get(), &information)) {
            return Failed(error, false);
        }
        identity = {information.dwVolumeSerialNumber,
                    (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow};
        return true;
    }

    bool ResolveLinks(const std::string& path, std::string& resolved, SystemError& error) override {
        // The system then names the file that it reached.
        const UniqueFileHandle file = OpenThroughLinks(path);
        if (!file) return Failed(error, false);
        std::wstring reached;
        if (!FinalPath(file.get(), reached)) return Failed(error, false);
        resolved = ProgramText(WithoutLongPathPrefix(reached));
        return true;
    }

  private:
    // Opened through every reparse point, for no access at all, which leaves
    // others undisturbed. Null, with the system's error set, on failure.
    static UniqueFileHandle OpenThroughLinks(const std::string& path) {
        const std::optional<std::wstring> wide = SystemPath(path);
        if (!wide) return UniqueFileHandle();
        return UniqueFileHandle(
            ::CreateFileW(wide->c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                          nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    }

    static bool Move(const std::string& from, const std::string& to, DWORD flags,
                     SystemError& error) {
        const std::optional<std::wstring> wideFrom = SystemPath(from);
        const std::optional<std::wstring> wideTo = wideFrom ? SystemPath(to) : std::nullopt;
        return wideTo && ::MoveFileExW(wideFrom->c_str(), wideTo->c_str(), flags)
                   ? true
                   : Failed(error, false);
    }

    // Flushes the file that `path` names, through a handle of that name. The
    // flush needs write access, which a page that may be cleaned gives.
    static bool FlushThrough(const std::wstring& path, SystemError& error) {
        const UniqueFileHandle file(::CreateFileW(
            path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
            nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
        return file && ::FlushFileBuffers(file.get()) ? true : Failed(error, false);
    }
};

}  // namespace

extern const char kFolderSeparator = '\\';

FileSystem& SystemFileSystem() {
    static Win32FileSystem files;
    return files;
}

}  // namespace tagclean
