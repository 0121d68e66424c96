/*
 * Rounds by comparing the fraction above the floor with one half.
 */
#include "ui/Rounding.h"

#include <cmath>

namespace tagclean {

double RoundHalfToEven(double value) {
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction > 0.5) return below + 1;
    if (fraction < 0.5) return below;
    // For -2.5 the floor is -3, which is odd, so the answer is -2.
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

}  // namespace tagclean
