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
    const LocalTime& t = stamp.Time;
    const std::string& date = stamp.DateSeparator;
    const std::string& time = stamp.TimeSeparator;
    return TwoDigits(t.Day) + date + TwoDigits(t.Month) + date + FourDigits(t.Year) + " " +
           TwoDigits(t.Hour) + time + TwoDigits(t.Minute) + time + TwoDigits(t.Second);
}

}  // namespace

std::string LogLine(const std::string& appTitle, const LogStamp& stamp, const LogEntry& entry) {
    std::string line = appTitle + ";; " + TimeStamp(stamp) + ";; ";
    if (!entry.Origin.empty()) line += entry.Origin + ";; ";
    line += "(" + entry.Context + ");; [ " + entry.Message;
    if (entry.ErrorNumber != 0) line += ";; Err=" + std::to_string(entry.ErrorNumber);
    line += " ]\r\n";
    return line;
}

}  // namespace tagclean::setup
