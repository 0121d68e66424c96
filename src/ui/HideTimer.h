#pragma once

#include <cstdint>

namespace tagclean {

// The longest period the system's timer takes, in milliseconds
// (USER_TIMER_MAXIMUM).
inline constexpr std::int32_t kLongestTimerPeriod = 0x7FFFFFFF;

// The About window's hide time in milliseconds: `seconds` times 1000 in
// single precision, rounded with halves to the even neighbour. 0 means the
// window stays until the user closes it; a negative time (or no number)
// counts as 0, and one longer than the system's timer takes is held at
// kLongestTimerPeriod.
std::int32_t IntervalFromSeconds(float seconds);

}  // namespace tagclean
