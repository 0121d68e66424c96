#pragma once

#include <cstddef>

namespace tagclean {

// Hints about memory that is about to be written all over: a fault is dear
// (in a virtual machine, dearer still), and such memory need not take one per
// small page. A system that cannot, or will not, does nothing, and nothing
// else changes.

// The size of a large page where the system has them (x86-64: 2 MiB).
inline constexpr std::size_t kLargePageSize = std::size_t{2} << 20;

// Asks the system to back the memory of [begin, begin + size) with large
// pages where it offers them on request (Linux: transparent huge pages). A
// large page costs one fault where small ones cost hundreds. Only whole large
// pages inside the range are asked for, so no byte outside it is ever made
// resident.
void PreferLargePages(void* begin, std::size_t size);

// Makes the whole small pages of [begin, begin + size) resident and writable
// in one call rather than a fault each (Linux: MADV_POPULATE_WRITE), for
// memory that will be written through soon: a new table, a new block of
// entries. No byte outside the range is made resident.
void FaultInAtOnce(void* begin, std::size_t size);

}  // namespace tagclean
