#pragma once

#include <string>

namespace tagclean::setup {

struct LocalTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;  // 0 to 23
    int minute = 0;
    int second = 0;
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
