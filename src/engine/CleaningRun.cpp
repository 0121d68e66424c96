#include "engine/CleaningRun.h"

#include <cstdint>
#include <exception>
#include <vector>

#include "Product.h"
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

}  // namespace

void LoadChangedTags(EngineState& state, CleaningHost& host) {
    if (!state.TagsChanged) return;
    TagTexts texts = host.GetTagTexts();
    state.ActiveTag1 = std::move(texts.Tag1);
    state.ActiveTag2 = std::move(texts.Tag2);
    state.TagsChanged = false;
}

namespace {

// The cleaned file is complete at `page.temporary` when this returns true,
// and on the disk as `durable` asks. The temporary file is made at
// `temporary` or a free name beside it, set in `page.temporary` once made.
bool WriteCleaned(InputFile& input, const std::string& temporary, StagedPage& page,
                  const CleaningContext& context, WhenDurable durable, SystemError& error) {
    std::string taken = temporary;
    auto output = CreateAtFreeName(context.files, taken, page.source, error);
    if (!output) return false;
    page.temporary = std::move(taken);  // without allocating: the file is there to clear up
    std::uint64_t sourceSize = 0;
    if (!input.Size(sourceSize, error)) return false;
    LoadChangedTags(context.state, context.host);
    return RewriteInOnePass(input, sourceSize, *output, durable, context.state, context.host, error,
                            context.strippedValues) &&
           output->Close(error);
}

bool ReadRewritten(InputFile& input, const CleaningContext& context, PreviewLines& lines,
                   SystemError& error) {
    LoadChangedTags(context.state, context.host);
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

std::optional<StagedPage> StageCleaning(const PagePath& source, const CleaningContext& context,
                                        WhenDurable durable) {
    CleaningHost& host = context.host;
    const std::string temporary = TemporaryPathBeside(context.files, source.onDisk);
    StagedPage page{source.onDisk, "", false, false};
    host.SetBusy(true);
    // One file's unfinished tag must never change the next file.
    context.state.Scan = {};
    const auto input = OpenOrTellWhyNot(source, context);
    host.SetBusy(false);
    if (!input) return std::nullopt;
    // A backup already there is kept, and then how it would be made never counts.
    page.backupMayLink = !context.files.FileExists(BackupPathFor(page.source)) &&
                         LiesAt(context.files, page.source, page.source);

    SystemError error;
    const bool written = WithinMemory(
        error, [&] { return WriteCleaned(*input, temporary, page, context, durable, error); });
    host.EndProgress();
    if (written) return page;
    AbandonStaged(page, context.files, context.messages, error);
    return std::nullopt;
}

bool BackUpStaged(StagedPage& page, FileSystem& files, Messages& messages, WhenDurable durable) {
    SystemError error;
    // A copied backup is written beside the backup's name, not at the
    // temporary name: the cleaned file holds that one.
    const std::string backup = BackupPathFor(page.source);
    if (WithinMemory(error, [&] {
            return EnsureBackup(files, page.source, backup, backup + ".tmp", page.backupMayLink,
                                durable, page.backupMade, error);
        })) {
        return true;
    }
    AbandonStaged(page, files, messages, error);
    return false;
}

bool SwapStaged(const StagedPage& page, FileSystem& files, Messages& messages,
                WhenDurable durable) {
    SystemError error;
    // The backup is made: one atomic replace puts the cleaned file in place.
    if (files.ReplaceAtomically(page.temporary, page.source, durable, error)) return true;
    StagedPage left = page;
    // With the temporary name gone the swap was made and only its flush
    // failed: the page is cleaned, and its backup holds the only original.
    if (!files.FileExists(page.temporary)) left.backupMade = false;
    AbandonStaged(left, files, messages, error);
    return false;
}

void AbandonStaged(const StagedPage& page, FileSystem& files, Messages& messages,
                   const SystemError& error) {
    SystemError ignored;  // The first failure is the one to report.
    if (!page.temporary.empty()) files.Delete(page.temporary, ignored);
    // A linked backup left beside a page that keeps its old content would be
    // that very file: an edit of the page would change the backup too.
    if (page.backupMade) files.Delete(BackupPathFor(page.source), ignored);
    ShowFailure(messages, error);
}

void ShowFailure(Messages& messages, const SystemError& error) {
    ShowError(messages, FailureMessage(error));
}

void ShowRefusal(Messages& messages, const std::string& text) { ShowError(messages, text); }

namespace {

// Keeps a run's messages until its commands are given back, so that the
// window is usable again by the time its failure is shown. A run's messages
// have only an OK button.
class HeldMessages final : public Messages {
  public:
    explicit HeldMessages(Messages& messages) : messages_(messages) {}

    MessageAnswer ShowMessage(const std::string& text, MessageIcon icon, MessageButtons buttons,
                              const std::string& caption) override {
        held_.push_back({text, icon, buttons, caption});
        return MessageAnswer::Ok;
    }
    void ShowHeld() {
        for (const Held& message : held_) {
            messages_.ShowMessage(message.text, message.icon, message.buttons, message.caption);
        }
        held_.clear();
    }

  private:
    struct Held {
        std::string text;
        MessageIcon icon;
        MessageButtons buttons;
        std::string caption;
    };
    Messages& messages_;
    std::vector<Held> held_;
};

}  // namespace

bool CleanFile(const std::string& source, const CleaningContext& context) {
    context.host.SetCommandsEnabled(false);
    HeldMessages messages(context.messages);
    const CleaningContext run{context.state, context.host, context.files, messages,
                              context.strippedValues};
    const std::optional<PagePath> located = LocatePage(source, run);
    std::optional<StagedPage> page;
    if (located) page = StageCleaning(*located, run, WhenDurable::Now);
    const bool swapped = page && BackUpStaged(*page, run.files, messages, WhenDurable::Now) &&
                         SwapStaged(*page, run.files, messages, WhenDurable::Now);
    context.host.SetCommandsEnabled(true);
    messages.ShowHeld();
    return swapped;
}

}  // namespace tagclean
