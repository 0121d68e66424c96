/*
 * Formats one log entry as a line of text, without touching clock or file: the caller supplies the
 * time and separators.
 */
#include "setup/LogLine.h"

#include <cstdio>

namespace tagclean::setup {
namespace {

std::string TwoDigits(int value) {
    char digits[16];
    // The width is a minimum: 7 gives "07", while a longer number is kept whole.
    std::snprintf(digits, sizeof digits, "%02d", value);
    return digits;
}

std::string FourDigits(int value) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04d", value);
    return digits;
}

std::string TimeStamp(const LogStamp& stamp) {
    const LocalTime& t = stamp.time;
    const std::string& date = stamp.dateSeparator;
    const std::string& time = stamp.timeSeparator;
    // 5 March 2024, 09:07:02 with "/" and ":" gives "05/03/2024 09:07:02".
    return TwoDigits(t.day) + date + TwoDigits(t.month) + date + FourDigits(t.year) + " " +
           TwoDigits(t.hour) + time + TwoDigits(t.minute) + time + TwoDigits(t.second);
}

}  // namespace

std::string LogLine(const std::string& appTitle, const LogStamp& stamp, const LogEntry& entry) {
    std::string line = appTitle + ";; " + TimeStamp(stamp) + ";; ";
    // An empty origin drops its separator too, so no blank field is left.
    if (!entry.origin.empty()) line += entry.origin + ";; ";
    line += "(" + entry.context + ");; [ " + entry.message;
    if (entry.errorNumber != 0) line += ";; Err=" + std::to_string(entry.errorNumber);
    line += " ]\r\n";
    return line;
}

}  // namespace tagclean::setup
