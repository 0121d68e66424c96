#pragma once

#include <unistd.h>

#include "platform/UniqueHandle.h"

namespace tagclean {

// open(2) and its kin fail with -1.
struct FdTraits {
    using Handle = int;
    static Handle Empty() { return -1; }
    static void Close(Handle fd) { ::close(fd); }
};
using UniqueFd = UniqueHandle<FdTraits>;

}  // namespace tagclean
