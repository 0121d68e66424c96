#include "platform/LargePages.h"

#include <sys/mman.h>

#include <cstdint>

namespace tagclean {
namespace {
constexpr std::uintptr_t kLargePage = kLargePageSize;
}  // namespace

void PreferLargePages(void* begin, std::size_t size) {
    const auto from = reinterpret_cast<std::uintptr_t>(begin);
    const std::uintptr_t first = (from + kLargePage - 1) & ~(kLargePage - 1);
    const std::uintptr_t end = (from + size) & ~(kLargePage - 1);
    if (end <= first) return;
    // A failure (no such support, memory not from mmap) only leaves small pages.
    static_cast<void>(::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE));
}

}  // namespace tagclean
