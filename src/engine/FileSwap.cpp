#include "engine/FileSwap.h"

#include <vector>

#include "engine/TagSearch.h"
#include "platform/LetterCase.h"
#include "platform/PathNames.h"

namespace tagclean {

std::string TemporaryPathFor(std::string_view source) {
    const std::size_t nameStart = SystemFileNameStart(source);
    const std::size_t htm = FindIgnoringCase(source, ".htm", nameStart);
    if (htm == kNotFound) return std::string(source.substr(0, nameStart)) + "ParsedFile.tmp";
    return std::string(source.substr(0, htm)) + ".tmp";
}

std::string TemporaryPathBeside(FileSystem& files, const std::string& source) {
    std::string temporary = TemporaryPathFor(source);
    if (files.SameFile(source, temporary)) temporary = source + ".tmp";
    return temporary;
}

std::string TemporaryFileKey(FileSystem& files, const std::string& source) {
    return TemporaryKeys(files).For(source);
}

std::string TemporaryKeys::For(const std::string& source) {
    const std::string temporary = TemporaryPathBeside(files_, source);
    const std::string_view folder = FolderOf(temporary);
    auto known = ofFolder_.find(folder);
    if (known == ofFolder_.end()) {
        FileIdentity identity;
        SystemError ignored;  // A folder that is not there fails the run anyway.
        std::string key =
            files_.Identity(std::string(folder), identity, ignored)
                ? "id " + std::to_string(identity.Volume) + ":" + std::to_string(identity.Index)
                : "path " + std::string(folder);
        known = ofFolder_.emplace(folder, std::move(key)).first;
    }
    return known->second + "\n" + LowerCase(temporary.substr(SystemFileNameStart(temporary)));
}

std::string BackupPathFor(std::string_view source) { return std::string(source) + ".bak"; }

namespace {

constexpr int kMostFreeNames = 100;

// `path` with its ".tmp" numbered: "index.tmp" becomes "index.3.tmp".
std::string Numbered(const std::string& path, int number) {
    const std::string_view suffix = ".tmp";
    const bool temporary = std::string_view(path).ends_with(suffix);
    const std::string stem = temporary ? path.substr(0, path.size() - suffix.size()) : path;
    return stem + "." + std::to_string(number) + (temporary ? ".tmp" : "");
}

// Whether anything at all, a link or a folder too, has this name.
bool NameTaken(FileSystem& files, const std::string& path) { return files.SameFile(path, path); }

}  // namespace

std::unique_ptr<OutputFile> CreateAtFreeName(FileSystem& files, std::string& path,
                                             const std::string& like, SystemError& error) {
    const std::string wanted = path;
    for (int number = 0; number < kMostFreeNames; ++number) {
        const std::string candidate = number == 0 ? wanted : Numbered(wanted, number);
        auto output = files.CreateNew(candidate, like, error);
        if (output) {
            path = candidate;
            return output;
        }
        if (!NameTaken(files, candidate)) return nullptr;
    }
    return nullptr;  // `error` tells why the last name could not be taken
}

namespace {

// Copies `from` to a new file at `to` (or a free name beside it, set in
// `to`), on the disk when this returns; on failure `to` is left empty when
// nothing was created.
bool CopyToDisk(FileSystem& files, const std::string& from, std::string& to, SystemError& error) {
    auto input = files.OpenForReading(from, error);
    std::unique_ptr<OutputFile> output;
    if (input) output = CreateAtFreeName(files, to, from, error);
    if (!output) {
        to.clear();
        return false;
    }
    std::vector<char> chunk(64 * 1024);
    for (;;) {
        std::size_t count = 0;
        if (!input->Read(chunk.data(), chunk.size(), count, error)) return false;
        if (count == 0) break;
        if (!output->Write(chunk.data(), count, error)) return false;
    }
    // Flushed now, however the run flushes: the copy's name may reach the
    // disk before its bytes do, and a backup that is there is never made
    // again, so a power cut would leave an empty one for good.
    return output->Flush(error) && output->Close(error);
}

}  // namespace

bool EnsureBackup(FileSystem& files, const std::string& source, const std::string& backup,
                  const std::string& staging, bool mayLink, WhenDurable durable, bool& made,
                  SystemError& error) {
    made = false;
    // A link shares the page's hidden and system marks and a copy takes them:
    // a backup that did not count for them would be made again, and fail, on
    // every later run.
    if (files.FileExists(backup)) return true;
    // A hard link made through a link would be a name of the file that it
    // leads to (Wine links a Unix link's target), which a later change to
    // that file would change too. Where no link can be made, a copy is.
    if (mayLink && files.HardLink(source, backup, durable, error)) {
        made = true;
        return true;
    }
    std::string copy = staging;
    if (CopyToDisk(files, source, copy, error) &&
        files.RenameNoReplace(copy, backup, durable, error)) {
        made = true;
        return true;
    }
    SystemError ignored;  // The first failure is the one to report.
    if (!copy.empty()) files.Delete(copy, ignored);
    return false;
}

}  // namespace tagclean
