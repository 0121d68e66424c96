#include "platform/MemoryHints.h"

namespace tagclean {

// Windows gives large pages only to memory allocated as such by a user who
// holds the right to lock pages, and never pages them out: not worth asking.
void PreferLargePages(void*, std::size_t) {}

// Windows has no advice that makes fresh private pages resident at once.
void FaultInAtOnce(void*, std::size_t) {}

}  // namespace tagclean
