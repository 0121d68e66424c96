#pragma once

#include <cstdint>
#include <string>

namespace tagclean {

// What the rewriter carries from one line to the next within a run.
struct TagScanState {
    // A Tag1 tag was opened and goes on over the next lines.
    bool InsideTag = false;
    // Remove mode with a closing Tag2: elements whose opening tag was removed
    // and whose closing tag is still to come. Nested elements count each.
    std::int64_t OpenElements = 0;
};

// The state that the main window, the cleaning run and the rewriter share: the
// window's lives as long as the window, and a batch gives each page a copy of
// its own. The window writes the flags, the run loads the active tags and
// resets the scan state.
struct EngineState {
    std::string ActiveTag1;
    std::string ActiveTag2;
    // The tag boxes changed since the last run: the next run reloads the tags.
    bool TagsChanged = false;
    bool RemoveTags = false;
    TagScanState Scan;
};

}  // namespace tagclean
