#include "platform/MemoryHints.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace tagclean {
namespace {

// Calls `advise` on the whole pages of `page` bytes inside the range, if any.
template <typename Advise>
void OnWholePages(void* begin, std::size_t size, std::uintptr_t page, Advise advise) {
    const auto from = reinterpret_cast<std::uintptr_t>(begin);
    const std::uintptr_t first = (from + page - 1) & ~(page - 1);
    const std::uintptr_t end = (from + size) & ~(page - 1);
    if (end > first) advise(reinterpret_cast<void*>(first), end - first);
}

}  // namespace

void PreferLargePages(void* begin, std::size_t size) {
    // A failure (no such support, memory not from mmap) only leaves small pages.
    OnWholePages(begin, size, kLargePageSize, [](void* pages, std::size_t bytes) {
        static_cast<void>(::madvise(pages, bytes, MADV_HUGEPAGE));
    });
}

void FaultInAtOnce(void* begin, std::size_t size) {
#ifdef MADV_POPULATE_WRITE
    // A kernel older than 5.14 refuses the advice: the pages fault in as written.
    static const auto smallPage = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    OnWholePages(begin, size, smallPage, [](void* pages, std::size_t bytes) {
        static_cast<void>(::madvise(pages, bytes, MADV_POPULATE_WRITE));
    });
#else
    static_cast<void>(begin);
    static_cast<void>(size);
#endif
}

}  // namespace tagclean
