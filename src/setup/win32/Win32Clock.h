#pragma once

#include "setup/Clock.h"

namespace tagclean::setup {

// The local time of the system, and the user's separators from the locale.
class Win32Clock final : public Clock {
  public:
    LocalTime Now() override;
    std::string DateSeparator() override;
    std::string TimeSeparator() override;
};

}  // namespace tagclean::setup
