#pragma once

namespace tagclean {

// The nearest whole number, a half going to the even neighbour (2.5 gives 2,
// 3.5 gives 4).
double RoundHalfToEven(double value);

}  // namespace tagclean
