#pragma once

#include <cstdio>
#include <cstdlib>

namespace tagclean::fuzzing {

// Stops the fuzzer on a broken invariant, so that it keeps the input.
inline void Check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "Invariant broken: %s\n", what);
    std::abort();
}

}  // namespace tagclean::fuzzing
