#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/EngineState.h"
#include "engine/PageOutcome.h"
#include "engine/PagePath.h"
#include "engine/ProgressObserver.h"
#include "engine/StagedFile.h"
#include "engine/StrippedValueSink.h"
#include "platform/FileSystem.h"

namespace tagclean {

// What a cleaning run works with besides its file.
struct CleaningContext {
    // The tags and mode to clean with; the scan state is the run's own.
    EngineState& State;
    ProgressObserver& Progress;
    FileSystem& Files;
    // Told of every value whose folder path goes, when given.
    StrippedValueSink* StrippedValues = nullptr;
};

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
// Answers Cleaned when the cleaned file is in place and on the disk. Else
// the source path holds its old content, and a backup the run made is gone
// again; or, when only the flush of the finished swap failed, the cleaned
// one with the backup holding the original bytes. The run's temporary file
// is gone; whatever else lies beside the source is as it was. The outcome
// then says why: refused (not found, read-only, UTF-16, a link to nothing)
// or the system's error. A want of memory while the page is read, rewritten
// or backed up is such a failure, the system's out-of-memory error.
PageOutcome CleanFile(const std::string& source, const CleaningContext& context);

// The first half of CleanFile, for runs over many pages that make them
// durable together: the checks and the cleaned content in the page's staged
// file, whose first backup is to be a link of the page where `source` lies at
// its own name; no backup yet, nothing swapped. With WhenDurable::Deferred
// the cleaned bytes are not waited for. Null when the page failed or was
// refused, with `whyNot` set as CleanFile would answer it and nothing left
// beside the page. `source` is where the page was found to lie: nothing here
// passes through a link again.
std::unique_ptr<StagedFile> StageCleaning(const PagePath& source, const CleaningContext& context,
                                          WhenDurable durable, PageOutcome& whyNot);

// Told each line of a page that a dry run reads: its text and line end as
// the page has them, and the text a cleaning run would give it.
class DryRunLines {
  public:
    virtual ~DryRunLines() = default;
    virtual void OnLine(std::string_view oldText, std::string_view oldEnd,
                        std::string_view newText) = 0;
};

// Reads and rewrites the file at `source` as CleanFile would, line by line
// into `lines`, and changes nothing: no temporary file, no backup, no swap.
// Answers Cleaned when the whole file was read; the refusals and failures
// are those of CleanFile.
PageOutcome DryRunFile(const std::string& source, const CleaningContext& context,
                       DryRunLines& lines);

}  // namespace tagclean
