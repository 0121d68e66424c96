#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/CleaningRun.h"
#include "engine/PageOutcome.h"

namespace tagclean {

// What a front end keeps of one page of a batch until the page's fate is
// known: in a dry run, its lines.
class PageRecord {
  public:
    virtual ~PageRecord() = default;
    // Where a dry run tells the page's lines; null when nobody reads them.
    virtual DryRunLines* Lines() { return nullptr; }
    // The page's fate: cleaned (in a dry run, read whole), refused or failed.
    // Told in the batch's order, once the page's group is committed, on the
    // pass's own thread, while the workers may begin and run the next
    // group's pages.
    virtual void End(const PageOutcome& outcome) = 0;
};

// What a front end gives a batch: the batch reaches its user only through
// these calls. It writes no text of its own.
class BatchHost {
  public:
    virtual ~BatchHost() = default;
    // More bytes of the batch are done. From any worker, at any time.
    virtual void AddBytes(std::uint64_t bytes) = 0;
    // The record of page `page` (its place in the batch), asked for by the
    // worker that is about to run it. The batch keeps it until it has told
    // the page's end.
    virtual std::unique_ptr<PageRecord> BeginPage(std::size_t page) = 0;
    // Asked before each page is begun, from any worker: once true, no
    // further page is begun, and the pages already begun are finished.
    virtual bool StopRequested() = 0;
};

}  // namespace tagclean
