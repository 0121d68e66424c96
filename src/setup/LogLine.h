#pragma once

#include <cstdint>
#include <string>

#include "setup/Clock.h"

namespace tagclean::setup {

struct LogEntry {
    std::string Context;
    std::string Message;
    std::int32_t ErrorNumber = 0;
    std::string Origin;
};

// When an entry was made, in the user's own separators.
struct LogStamp {
    LocalTime Time;
    std::string DateSeparator;
    std::string TimeSeparator;
};

// One line of the error log, CR LF included:
//   title;; dd/mm/yyyy hh:mm:ss;; [origin;; ](context);; [ message[;; Err=n] ]
std::string LogLine(const std::string& appTitle, const LogStamp& stamp, const LogEntry& entry);

}  // namespace tagclean::setup
