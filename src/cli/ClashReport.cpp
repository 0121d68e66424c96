/*
 * Turns the name clashes of a batch into text, a shortened list for standard error and a full
 * tab-separated table, and puts the table into a report file. Both texts look pages up by their
 * index in the batch, so they need the same page list that the clashes were gathered from. Create
 * stages the report file before there is anything to write, and Commit fills it and gives it its
 * name.
 */
#include "cli/ClashReport.h"

#include "batch/LexicalPath.h"
#include "cli/CliName.h"
#include "engine/BufferedWriter.h"
#include "engine/StagedFile.h"
#include "platform/CountedWords.h"

namespace tagclean {
namespace {

// The first place is already named on the line, so it is not counted again: 3 places give 2 more,
// and 1 gives no text. The early return also keeps 0 from wrapping round in the subtraction.
std::string MorePlaces(std::uint64_t places) {
    if (places <= 1) return "";
    const std::uint64_t more = places - 1;
    return " and " + Counted(more, "more place", "more places");
}

void AppendClash(const NameClash& clash, const std::vector<WalkedFile>& batch, std::string& out) {
    out += std::string(kCliPrefix) + std::to_string(clash.Files.size()) +
           " different files would be named \"" + std::string(clash.BareName()) + "\":\n";
    for (const std::vector<NamedPath>& file : clash.Files) {
        // The first path stands for the file; later ones lead to that same file and are marked, so
        // that they are not taken for further different files.
        for (std::size_t i = 0; i < file.size(); ++i) {
            const NamedPath& path = file[i];
            out += "  " + ShownPath(path.Path) + (i > 0 ? " (the same file)\n" : "\n");
            out += "    " + batch[path.First.Page].Path + ":" + std::to_string(path.First.Line) +
                   MorePlaces(path.Places) + "\n";
        }
    }
}

}  // namespace

std::string ClashesOnScreen(const NameClashes& clashes, const std::vector<WalkedFile>& batch,
                            const std::string& reportFile) {
    if (clashes.empty()) return "";
    std::string out;
    for (std::size_t i = 0; i < clashes.size() && i < kClashesOnStandardError; ++i) {
        AppendClash(clashes[i], batch, out);
    }
    out += std::string(kCliPrefix) + ClashCount(clashes.size());
    if (clashes.size() > kClashesOnStandardError) {
        out += ", the first " + std::to_string(kClashesOnStandardError) + " shown";
    }
    out += reportFile.empty() ? "; --clash-report FILE lists every path and place\n"
                              : "; every path is listed in " + reportFile + "\n";
    return out;
}

std::string ClashTableLines(const NameClash& clash, const std::vector<WalkedFile>& batch) {
    std::string lines;
    for (const std::vector<NamedPath>& file : clash.Files) {
        for (const NamedPath& path : file) {
            // Each line has the bare name of its own path, because the paths of one clash may
            // differ in letter case.
            lines.append(path.BareName).append("\t").append(ShownPath(path.Path));
            lines.append("\t").append(batch[path.First.Page].Path).append("\t");
            lines.append(std::to_string(path.First.Line)).append("\t");
            lines.append(std::to_string(path.Places)).append("\n");
        }
    }
    return lines;
}

std::unique_ptr<ClashReportFile> ClashReportFile::Create(FileSystem& files, const std::string& path,
                                                         std::string& reason) {
    // Both refusals come before the temporary file is created, so they have nothing to undo.
    if (files.FolderExists(path)) {
        reason = "--clash-report " + path + ": is a folder";
        return nullptr;
    }
    // Renaming over a read-only file would succeed on POSIX: refuse it as
    // writing into it would be refused.
    if (files.IsReadOnly(path)) {
        reason = "--clash-report " + path + ": the file is read-only";
        return nullptr;
    }
    auto staged = std::make_unique<StagedFile>(files, path, FirstBackup::None, WhenDurable::Now);
    SystemError error;
    if (!staged->Create(path + ".tmp", "", error)) {
        reason = "--clash-report " + path + ": " + FailureText(error);
        return nullptr;
    }
    // make_unique cannot reach the private constructor.
    return std::unique_ptr<ClashReportFile>(new ClashReportFile(std::move(staged)));
}

ClashReportFile::ClashReportFile(std::unique_ptr<StagedFile> staged) : staged_(std::move(staged)) {}

bool ClashReportFile::Commit(const NameClashes& clashes, const std::vector<WalkedFile>& batch,
                             SystemError& error) {
    BufferedWriter writer(staged_->Output());
    for (const NameClash& clash : clashes) {
        // Clash by clash: the list of a large site runs to many megabytes.
        if (!writer.Write(ClashTableLines(clash, batch), error)) return false;
    }
    // The order matters: the buffered rest must be in the temporary file before it is closed, and
    // only a closed, complete file takes the report's name. The first step that fails ends the
    // chain with its error. Without clashes an empty report is put in place.
    return writer.Finish(error) && staged_->Close(error) && staged_->Commit(error);
}

}  // namespace tagclean
