#pragma once

#include <cstdint>
#include <string>

#include "setup/Clock.h"

namespace tagclean::setup {

struct LogEntry {
    std::string context;
    std::string message;
    std::int32_t errorNumber = 0;
    std::string origin;
};

// When an entry was made, in the user's own separators.
struct LogStamp {
    LocalTime time;
    std::string dateSeparator;
    std::string timeSeparator;
};

// One line of the error log, CR LF included:
//   title;; dd/mm/yyyy hh:mm:ss;; [origin;; ](context);; [ message[;; Err=n] ]
std::string LogLine(const std::string& appTitle, const LogStamp& stamp, const LogEntry& entry);

}  // namespace tagclean::setup
