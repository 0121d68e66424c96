#pragma once

#include <cstdint>

namespace tagclean {

// Told how far a cleaning run has read its page, in the bytes of the page's
// `size` as it was opened.
class ProgressObserver {
  public:
    virtual ~ProgressObserver() = default;
    // Told with 0 as the reading begins, then before a line is rewritten,
    // that line's bytes counted, once `done` has reached the count that the
    // last call answered: each front end names the next count it would show
    // otherwise, so that a line it would not show costs the run one
    // comparison. `done` passes `size` for a page that grew while it was read.
    virtual std::uint64_t BytesDone(std::uint64_t done, std::uint64_t size) = 0;
    // Told once the lines are written (or have failed), before the page is
    // backed up and takes its new place: the window ends its band then.
    virtual void LinesDone() {}
};

}  // namespace tagclean
