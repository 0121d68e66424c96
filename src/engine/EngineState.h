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

// What a cleaning run cleans with: the tags and the mode as values, given by
// its front end (the main window loads its tag boxes into its own before each
// run), and the rewriter's scan state, which each run resets. A batch gives
// each page a copy of its own.
struct EngineState {
    std::string ActiveTag1;
    std::string ActiveTag2;
    bool RemoveTags = false;
    TagScanState Scan;
};

}  // namespace tagclean
