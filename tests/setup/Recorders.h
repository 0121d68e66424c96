/*
 * Replaces message boxes, the error log and the clock with objects whose public fields a test
 * reads or sets. The first two append the arguments of each call in call order and return at once;
 * the clock gives whatever its fields hold at that moment. Entries are not cleared here, so an
 * object that is used twice still holds the earlier ones.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/Messages.h"
#include "setup/Clock.h"
#include "setup/ErrorLog.h"
#include "setup/LogLine.h"

namespace tagclean::setup::testing {

// Message boxes kept with their icon and caption instead of shown.
class ShownMessages final : public Messages {
  public:
    struct Shown {
        std::string text;
        MessageIcon icon;
        MessageButtons buttons;
        std::string caption;
    };
    std::vector<Shown> shown;

    MessageAnswer ShowMessage(const std::string& text, MessageIcon icon, MessageButtons buttons,
                              const std::string& caption) override {
        shown.push_back({text, icon, buttons, caption});
        // The answer is Ok whichever buttons were asked for, so a caller's branch for another
        // answer is not reached through this class.
        return MessageAnswer::Ok;
    }
};

// Log entries kept instead of written.
class RecordingLog final : public ErrorLog {
  public:
    std::vector<LogEntry> entries;

    void LogError(const std::string& context, const std::string& message, std::int32_t errorNumber,
                  const std::string& origin) override {
        entries.push_back({context, message, errorNumber, origin});
    }
};

// A clock that stands still until told otherwise.
class FixedClock final : public Clock {
  public:
    // Every part after the first has a single digit, so text made from this time shows whether
    // zeros are padded in.
    LocalTime now{2026, 3, 7, 9, 5, 2};
    std::string dateSeparator = "/";
    std::string timeSeparator = ":";

    LocalTime Now() override { return now; }
    std::string DateSeparator() override { return dateSeparator; }
    std::string TimeSeparator() override { return timeSeparator; }
};

}  // namespace tagclean::setup::testing
