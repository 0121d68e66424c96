#pragma once

#include <string>

namespace tagclean::setup {

struct LocalTime {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Hour = 0;  // 0 to 23
    int Minute = 0;
    int Second = 0;
};

// The local time and the user's separators of dates and times ("/" and ":"
// on most systems).
class Clock {
  public:
    virtual ~Clock() = default;
    virtual LocalTime Now() = 0;
    virtual std::string DateSeparator() = 0;
    virtual std::string TimeSeparator() = 0;
};

}  // namespace tagclean::setup
