#include "engine/CleaningRun.h"

#include <cstdint>
#include <exception>
#include <optional>

#include "engine/DurableGroup.h"
#include "engine/FileSwap.h"
#include "engine/LineReader.h"
#include "engine/OnePass.h"
#include "engine/SourceCheck.h"
#include "engine/TagRewriter.h"
#include "platform/GivenName.h"
#include "platform/OutOfMemory.h"

namespace tagclean {
namespace {

// Runs a step of a run that may want more memory than there is (a page on
// one line of many megabytes), or more room than a table of the batch has:
// the engine throws for nothing else. Such a step fails for the system's
// out-of-memory error, as it would for any other error of the system, and
// the run clears up after it as after any failure.
template <typename Step>
bool WithinMemory(SystemError& error, Step step) {
    try {
        return step();
    } catch (const std::exception&) {
        error = OutOfMemoryError();
        return false;
    }
}

// Where the page named `source` lies: none, with `whyNot` set, when its name
// leads to no file or its links could not be resolved.
std::optional<PagePath> LocatePage(const std::string& source, FileSystem& files,
                                   PageOutcome& whyNot) {
    if (!GivenFileExists(files, source)) {
        whyNot = Refused{LeadsNowhere(files, source) ? Refusal::LinkToNothing : Refusal::NotFound};
        return std::nullopt;
    }
    PagePath page;
    SystemError error;
    if (files.ResolveLinks(source, page.OnDisk, error)) return page;
    whyNot = error;
    return std::nullopt;
}

// The cleaned file is complete in `page`'s temporary file when this returns
// true, and on the disk as the page asks. The temporary file is made at
// `temporary` or a free name beside it.
bool WriteCleaned(InputFile& input, const std::string& temporary, StagedFile& page,
                  const std::string& source, const CleaningContext& context, SystemError& error) {
    if (!page.Create(temporary, source, error)) return false;
    std::uint64_t sourceSize = 0;
    if (!input.Size(sourceSize, error)) return false;
    return RewriteInOnePass(input, sourceSize, page.Output(), context.State, context.Progress,
                            error, context.StrippedValues) &&
           page.Close(error);
}

bool ReadRewritten(InputFile& input, const CleaningContext& context, DryRunLines& lines,
                   SystemError& error) {
    LineReader reader(input);
    std::string_view line;
    std::string rewritten;
    StringOutput out(rewritten);
    std::uint64_t lineNumber = 0;
    LineReader::Result read;
    while ((read = reader.Next(line, error)) == LineReader::Result::Line) {
        ++lineNumber;
        rewritten.clear();
        RewriteLine(context.State, line, context.StrippedValues, lineNumber, out);
        lines.OnLine(line, reader.LastLineEnd(), rewritten);
    }
    return read == LineReader::Result::End;
}

}  // namespace

PageOutcome DryRunFile(const std::string& source, const CleaningContext& context,
                       DryRunLines& lines) {
    context.State.Scan = {};
    PageOutcome outcome = Cleaned{};
    // Only read: through a link is as good as where it leads.
    const auto input = OpenCleanable({source}, context.Files, outcome);
    if (!input) return outcome;
    SystemError error;
    if (WithinMemory(error, [&] { return ReadRewritten(*input, context, lines, error); })) {
        return outcome;
    }
    return error;
}

std::unique_ptr<StagedFile> StageCleaning(const PagePath& source, const CleaningContext& context,
                                          WhenDurable durable, PageOutcome& whyNot) {
    FileSystem& files = context.Files;
    const std::string temporary = TemporaryPathBeside(files, source.OnDisk);
    // One file's unfinished tag must never change the next file.
    context.State.Scan = {};
    const auto input = OpenCleanable(source, files, whyNot);
    if (!input) return nullptr;
    // A backup already there is kept, and then how it would be made never counts.
    const bool mayLink = !files.FileExists(BackupPathFor(source.OnDisk)) &&
                         LiesAt(files, source.OnDisk, source.OnDisk);
    auto page = std::make_unique<StagedFile>(
        files, source.OnDisk, mayLink ? FirstBackup::Linked : FirstBackup::Copied, durable);

    SystemError error;
    const bool written = WithinMemory(error, [&] {
        return WriteCleaned(*input, temporary, *page, source.OnDisk, context, error);
    });
    context.Progress.LinesDone();
    if (written) return page;
    whyNot = error;
    return nullptr;  // and its temporary file goes
}

PageOutcome CleanFile(const std::string& source, const CleaningContext& context) {
    PageOutcome outcome = Cleaned{};
    const std::optional<PagePath> located = LocatePage(source, context.Files, outcome);
    if (!located) return outcome;
    // A page alone is a group of one: made durable on its own, at once.
    DurableGroup page(context.Files, *located);
    outcome = page.Stage(0, context);
    if (std::optional<SystemError> failed = page.Commit()[0]) return std::move(*failed);
    return outcome;
}

}  // namespace tagclean
