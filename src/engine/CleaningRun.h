#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/CleaningHost.h"
#include "engine/EngineState.h"
#include "engine/PagePath.h"
#include "engine/StrippedValueSink.h"
#include "platform/FileSystem.h"
#include "platform/Messages.h"

namespace tagclean {

// What a cleaning run works with besides its file.
struct CleaningContext {
    EngineState& state;
    CleaningHost& host;
    FileSystem& files;
    Messages& messages;
    // Told of every value whose folder path goes, when given.
    StrippedValueSink* strippedValues = nullptr;
};

// Loads the tags that the host's boxes hold into `state` when they changed
// since the last run, as every run does first.
void LoadChangedTags(EngineState& state, CleaningHost& host);

// Cleans the file at `source` in place, in one read of it: normalises its
// line ends and rewrites every line by the active tags into a temporary file
// beside it, keeps the first backup as `source` + ".bak" and puts the cleaned
// file in the source's place in one atomic step. The first backup is never
// replaced. A read-only source and UTF-16 text are refused, untouched.
//
// The temporary file is made afresh, never over what lies at its name: a
// user's file there, or what an interrupted run left, stays as it is, and the
// run takes a free name beside it.
//
// The backup is made only once the cleaned file is on the disk, just before
// the swap: a linked backup is the page itself until then.
//
// A source named through a symbolic link is cleaned where the link leads
// (PagePath); a link that leads to no file is refused, untouched.
//
// Returns true when the cleaned file is in place and on the disk. On false
// the source path holds its old content, and a backup the run made is gone
// again; or, when only the flush of the finished swap failed, the cleaned
// one with the backup holding the original bytes. The run's temporary file
// is gone; whatever else lies beside the source is as it was. The failure was
// reported with a message, except for a source that does not exist. A want
// of memory while the page is read, rewritten or backed up is such a
// failure, told as the system's out-of-memory error.
bool CleanFile(const std::string& source, const CleaningContext& context);

// A page whose cleaned content waits at `temporary` for its swap.
struct StagedPage {
    std::string source;       // where the page lies (PagePath::onDisk)
    std::string temporary;    // empty until the run has made it
    bool backupMade = false;  // the run gave the first backup its name
    // The backup may be a hard link of the page: its name is its own and no
    // link (LiesAt). Asked as the page is staged, where pages run side by
    // side, not as the backup is made, where they run one after another.
    bool backupMayLink = false;
};

// The first half of CleanFile, for runs over many pages that make them
// durable together: the checks and the cleaned content at the temporary
// name; no backup yet, nothing swapped. With WhenDurable::Deferred the
// cleaned bytes are not waited for; their volume must be flushed before
// SwapStaged. Fails as CleanFile does, reported the same way. `source` is
// where the page was found to lie: nothing here passes through a link again.
std::optional<StagedPage> StageCleaning(const PagePath& source, const CleaningContext& context,
                                        WhenDurable durable);

// Makes the first backup of a staged page, as late as it can be: a linked
// backup is the page itself until the swap, so it must come just before it.
// With WhenDurable::Deferred the backup is on the disk only once its volume
// is flushed, which must come before SwapStaged. On failure the page is
// abandoned as by AbandonStaged.
bool BackUpStaged(StagedPage& page, FileSystem& files, Messages& messages, WhenDurable durable);

// The second half: puts a staged and backed-up page in its source's place in
// one atomic step. With WhenDurable::Deferred the swap is on the disk only
// once the source's folder is flushed. On failure the source holds its old
// content (or the cleaned one, when only the flush of the finished swap
// failed), the temporary file and a backup the run made are gone, and the
// failure was shown through `messages`.
bool SwapStaged(const StagedPage& page, FileSystem& files, Messages& messages, WhenDurable durable);

// Shows the message of a run that failed for `error`.
void ShowFailure(Messages& messages, const SystemError& error);
// Shows why a run left its source alone.
void ShowRefusal(Messages& messages, const std::string& text);

// Gives up a staged page for `error` (its volume could not be flushed): the
// temporary file and a backup the run made go, the source stays as it was,
// and the failure is shown.
void AbandonStaged(const StagedPage& page, FileSystem& files, Messages& messages,
                   const SystemError& error);

// Told each line of a page that a preview reads: its text and line end as
// the page has them, and the text a cleaning run would give it.
class PreviewLines {
  public:
    virtual ~PreviewLines() = default;
    virtual void OnLine(std::string_view oldText, std::string_view oldEnd,
                        std::string_view newText) = 0;
};

// Reads and rewrites the file at `source` as CleanFile would, line by line
// into `lines`, and changes nothing: no temporary file, no backup, no swap.
// The refusals and failures are those of CleanFile, reported the same way.
// Returns true when the whole file was read.
bool PreviewFile(const std::string& source, const CleaningContext& context, PreviewLines& lines);

}  // namespace tagclean
