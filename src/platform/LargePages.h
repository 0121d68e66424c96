#pragma once

#include <cstddef>

namespace tagclean {

// The size of a large page where the system has them (x86-64: 2 MiB).
inline constexpr std::size_t kLargePageSize = std::size_t{2} << 20;

// Asks the system to back the memory of [begin, begin + size) with large
// pages where it offers them on request (Linux: transparent huge pages). A
// large page costs one fault where small ones cost hundreds, and a fault is
// dear (in a virtual machine, dearer still). Only whole large pages inside
// the range are asked for, so no byte outside it is ever made resident. A
// hint: a system that cannot, or will not, does nothing, and nothing else
// changes.
void PreferLargePages(void* begin, std::size_t size);

}  // namespace tagclean
