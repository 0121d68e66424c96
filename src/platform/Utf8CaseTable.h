#pragma once

#include <cstdint>
#include <span>

namespace tagclean {

// Every stride-th code point from first to last becomes itself plus delta.
struct CaseRun {
    char32_t first;
    char32_t last;
    std::int32_t delta;
    std::uint32_t stride;
};

// The Unicode simple case mappings, in ascending order of code point.
std::span<const CaseRun> LowerCaseRuns();
std::span<const CaseRun> UpperCaseRuns();

}  // namespace tagclean
