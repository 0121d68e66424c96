#include "ui/HideTimer.h"

#include <cmath>

#include "ui/Rounding.h"

namespace tagclean {

std::int32_t IntervalFromSeconds(float seconds) {
    // The product stays in single precision: 0.0005 s is then exactly half a
    // millisecond, which goes to 0, where a double product would round it to 1.
    const float milliseconds = seconds * 1000.0f;
    if (std::isnan(milliseconds) || milliseconds <= 0) return 0;
    const double rounded = RoundHalfToEven(static_cast<double>(milliseconds));
    if (rounded >= kLongestTimerPeriod) return kLongestTimerPeriod;
    return static_cast<std::int32_t>(rounded);
}

}  // namespace tagclean
