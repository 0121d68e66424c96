#include "engine/FileSwap.h"

#include <vector>

#include "engine/BufferedWriter.h"
#include "engine/TagSearch.h"

namespace tagclean {

std::string TemporaryPathFor(std::string_view source) {
    const std::size_t separator = source.find_last_of("/\\");
    const std::size_t nameStart = separator == std::string_view::npos ? 0 : separator + 1;
    const std::size_t htm = FindIgnoringCase(source, ".htm", nameStart);
    if (htm == kNotFound) return std::string(source.substr(0, nameStart)) + "ParsedFile.tmp";
    return std::string(source.substr(0, htm)) + ".tmp";
}

std::string TemporaryPathBeside(FileSystem& files, const std::string& source) {
    std::string temporary = TemporaryPathFor(source);
    if (files.SameFile(source, temporary)) temporary = source + ".tmp";
    return temporary;
}

std::string BackupPathFor(std::string_view source) { return std::string(source) + ".bak"; }

std::unique_ptr<OutputFile> CreateReplacing(FileSystem& files, const std::string& path,
                                            const std::string& like, SystemError& error) {
    SystemError ignored;  // Nothing there to delete is the usual case.
    files.Delete(path, ignored);
    return files.CreateNew(path, like, error);
}

namespace {

bool CopyToDisk(FileSystem& files, const std::string& from, const std::string& to,
                WhenDurable durable, SystemError& error) {
    auto input = files.OpenForReading(from, error);
    if (!input) return false;
    auto output = CreateReplacing(files, to, from, error);
    if (!output) return false;
    std::vector<char> chunk(64 * 1024);
    for (;;) {
        std::size_t count = 0;
        if (!input->Read(chunk.data(), chunk.size(), count, error)) return false;
        if (count == 0) break;
        if (!output->Write(chunk.data(), count, error)) return false;
    }
    return SendToDisk(*output, durable, error) && output->Close(error);
}

}  // namespace

bool EnsureBackup(FileSystem& files, const std::string& source, const std::string& backup,
                  const std::string& staging, WhenDurable durable, SystemError& error) {
    if (files.NormalFileExists(backup)) return true;
    if (files.HardLink(source, backup, durable, error)) return true;
    if (CopyToDisk(files, source, staging, durable, error) &&
        files.RenameNoReplace(staging, backup, durable, error)) {
        return true;
    }
    SystemError ignored;  // The first failure is the one to report.
    files.Delete(staging, ignored);
    return false;
}

}  // namespace tagclean
