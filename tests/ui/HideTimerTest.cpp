/*
 * Checks how a hide time in seconds becomes a timer period in milliseconds, from rounding to the
 * limits at both ends.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "support/CaseName.h"
#include "ui/HideTimer.h"

namespace tagclean {
namespace {

struct IntervalCase {
    std::string name;
    float seconds;
    std::int32_t milliseconds;
};

class Interval : public ::testing::TestWithParam<IntervalCase> {};

TEST_P(Interval, IsTheHideTimeInMillisecondsRoundedHalfToEven) {
    EXPECT_EQ(IntervalFromSeconds(GetParam().seconds), GetParam().milliseconds);
}

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// 0.0005 and 0.0015 seconds are 0.5 and 1.5 milliseconds and go to the even neighbours 0 and 2.
// 2147484 seconds would be 2147484000 milliseconds, past the 32-bit maximum 2147483647, so the
// result is held there; negative times and NaN give 0.
const IntervalCase kIntervals[] = {
    {"None", 0.0f, 0},
    {"HalfAMillisecondGoesToEvenZero", 0.0005f, 0},
    {"OneAndAHalfGoToEvenTwo", 0.0015f, 2},
    {"TwoAndAHalfSeconds", 2.5f, 2500},
    {"BelowAHalfGoesDown", 0.0014f, 1},
    {"Negative", -2.5f, 0},
    {"NegativeBelowAHalf", -0.0004f, 0},
    {"NotANumber", std::numeric_limits<float>::quiet_NaN(), 0},
    {"JustBelowTheLongestPeriod", 2000000.0f, 2000000000},
    {"JustAboveTheLongestPeriod", 2147484.0f, 0x7FFFFFFF},
    {"Huge", 1e30f, 0x7FFFFFFF},
    {"Infinite", kInfinity, 0x7FFFFFFF},
    {"NegativeInfinite", -kInfinity, 0},
};
INSTANTIATE_TEST_SUITE_P(Seconds, Interval, ::testing::ValuesIn(kIntervals), testing::CaseName());

}  // namespace
}  // namespace tagclean
