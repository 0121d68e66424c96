#pragma once

#include <cstdint>
#include <span>

namespace tagclean {

// Every stride-th code point from first to last becomes itself plus delta.
struct CaseRun {
    char32_t First;
    char32_t Last;
    std::int32_t Delta;
    std::uint32_t Stride;
};

// The Unicode simple case mappings, in ascending order of code point.
std::span<const CaseRun> LowerCaseRuns();
std::span<const CaseRun> UpperCaseRuns();

}  // namespace tagclean
