#include "engine/CleaningRun.h"

#include <cstdint>
#include <exception>
#include <optional>

#include "Product.h"
#include "engine/DurableGroup.h"
#include "engine/FileSwap.h"
#include "engine/LineReader.h"
#include "engine/OnePass.h"
#include "engine/RunTexts.h"
#include "engine/SourceCheck.h"
#include "engine/TagRewriter.h"
#include "platform/GivenName.h"
#include "platform/OutOfMemory.h"

namespace tagclean {
namespace {

void ShowError(Messages& messages, const std::string& text) {
    messages.ShowMessage(text, MessageIcon::Error, MessageButtons::Ok, kAppTitle);
}

void ShowError(const CleaningContext& context, const std::string& text) {
    ShowError(context.messages, text);
}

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

// Opens the source to be cleaned. Null when it may not be: the reason was
// shown, except for a source that is no file.
std::unique_ptr<InputFile> OpenOrTellWhyNot(const PagePath& source,
                                            const CleaningContext& context) {
    FileSystem& files = context.files;
    if (!GivenFileExists(files, source.onDisk)) return nullptr;
    SystemError error;
    std::string refusal;
    auto input = OpenCleanable(source, files, refusal, error);
    if (!input) ShowError(context, refusal.empty() ? FailureMessage(error) : refusal);
    return input;
}

// Where the page named `source` lies: none when its name leads to no file
// (the reason shown, but for a name with nothing there at all, of which
// nothing is said, as ever) or its links could not be resolved (the failure
// shown).
std::optional<PagePath> LocatePage(const std::string& source, const CleaningContext& context) {
    FileSystem& files = context.files;
    if (!GivenFileExists(files, source)) {
        if (LeadsNowhere(files, source)) ShowError(context, LinkToNothingRefusal(source));
        return std::nullopt;
    }
    PagePath page{source, ""};
    SystemError error;
    if (files.ResolveLinks(source, page.onDisk, error)) return page;
    ShowError(context, FailureMessage(error));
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
    return RewriteInOnePass(input, sourceSize, page.Output(), page.Durable(), context.state,
                            context.progress, error, context.strippedValues) &&
           page.Close(error);
}

bool ReadRewritten(InputFile& input, const CleaningContext& context, PreviewLines& lines,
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
        RewriteLine(context.state, line, context.strippedValues, lineNumber, out);
        lines.OnLine(line, reader.LastLineEnd(), rewritten);
    }
    return read == LineReader::Result::End;
}

}  // namespace

bool PreviewFile(const std::string& source, const CleaningContext& context, PreviewLines& lines) {
    context.state.Scan = {};
    // Only read: through a link is as good as where it leads.
    const auto input = OpenOrTellWhyNot({source, source}, context);
    if (!input) return false;
    SystemError error;
    if (WithinMemory(error, [&] { return ReadRewritten(*input, context, lines, error); })) {
        return true;
    }
    ShowError(context, FailureMessage(error));
    return false;
}

std::unique_ptr<StagedFile> StageCleaning(const PagePath& source, const CleaningContext& context,
                                          WhenDurable durable) {
    FileSystem& files = context.files;
    const std::string temporary = TemporaryPathBeside(files, source.onDisk);
    // One file's unfinished tag must never change the next file.
    context.state.Scan = {};
    const auto input = OpenOrTellWhyNot(source, context);
    if (!input) return nullptr;
    // A backup already there is kept, and then how it would be made never counts.
    const bool mayLink = !files.FileExists(BackupPathFor(source.onDisk)) &&
                         LiesAt(files, source.onDisk, source.onDisk);
    auto page = std::make_unique<StagedFile>(
        files, source.onDisk, mayLink ? FirstBackup::Linked : FirstBackup::Copied, durable);

    SystemError error;
    const bool written = WithinMemory(error, [&] {
        return WriteCleaned(*input, temporary, *page, source.onDisk, context, error);
    });
    context.progress.LinesDone();
    if (written) return page;
    page.reset();  // its temporary file goes before the failure is told
    ShowFailure(context.messages, error);
    return nullptr;
}

void ShowFailure(Messages& messages, const SystemError& error) {
    ShowError(messages, FailureMessage(error));
}

void ShowRefusal(Messages& messages, const std::string& text) { ShowError(messages, text); }

bool CleanFile(const std::string& source, const CleaningContext& context) {
    const std::optional<PagePath> located = LocatePage(source, context);
    if (!located) return false;
    // A page alone is a group of one: made durable on its own, at once.
    DurableGroup page(context.files, *located);
    return page.Stage(0, context) &&
           page.Commit([&](std::size_t) -> Messages& { return context.messages; })[0];
}

}  // namespace tagclean
