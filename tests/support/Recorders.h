#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/ProgressObserver.h"
#include "platform/Messages.h"
#include "setup/Clock.h"
#include "setup/ErrorLog.h"
#include "setup/LogLine.h"

namespace tagclean::testing {

// A progress observer that remembers each count of bytes done it was told,
// and asks to be told again `step` bytes on: after every line by default.
class RecordingProgress final : public ProgressObserver {
  public:
    std::vector<std::uint64_t> done;
    std::uint64_t step = 1;

    std::uint64_t BytesDone(std::uint64_t bytes, std::uint64_t) override {
        done.push_back(bytes);
        return bytes + step;
    }
};

// Message boxes recorded instead of shown. The questions take the answers
// given, in order; once they are used up a question is answered No, as a
// user who wants nothing more would, and a notice OK.
class RecordingMessages final : public Messages {
  public:
    struct Shown {
        std::string text;
        MessageIcon icon;
        MessageButtons buttons;
        std::string caption;
    };
    std::vector<Shown> shown;
    // The texts alone, for the tests that look at nothing else.
    std::vector<std::string> texts;
    std::deque<MessageAnswer> answers;

    MessageAnswer ShowMessage(const std::string& text, MessageIcon icon, MessageButtons buttons,
                              const std::string& caption) override {
        shown.push_back({text, icon, buttons, caption});
        texts.push_back(text);
        if (!answers.empty()) {
            const MessageAnswer answer = answers.front();
            answers.pop_front();
            return answer;
        }
        return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    }
};

// Log entries kept instead of written.
class RecordingLog final : public setup::ErrorLog {
  public:
    std::vector<setup::LogEntry> entries;

    void LogError(const std::string& context, const std::string& message, std::int32_t errorNumber,
                  const std::string& origin) override {
        entries.push_back({context, message, errorNumber, origin});
    }
};

// A clock that stands still until told otherwise.
class FixedClock final : public setup::Clock {
  public:
    setup::LocalTime now{2026, 3, 7, 9, 5, 2};
    std::string dateSeparator = "/";
    std::string timeSeparator = ":";

    setup::LocalTime Now() override { return now; }
    std::string DateSeparator() override { return dateSeparator; }
    std::string TimeSeparator() override { return timeSeparator; }
};

}  // namespace tagclean::testing
