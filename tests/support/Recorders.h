#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/CleaningHost.h"
#include "platform/Messages.h"
#include "setup/Clock.h"
#include "setup/ErrorLog.h"
#include "setup/LogLine.h"

namespace tagclean::testing {

// A cleaning host that remembers what the run told it.
class RecordingHost final : public CleaningHost {
  public:
    TagTexts tags;
    std::vector<std::string> calls;  // "enable", "disable", "busy", "idle", "end"
    std::vector<float> progress;

    void SetCommandsEnabled(bool enabled) override {
        calls.push_back(enabled ? "enable" : "disable");
    }
    void SetBusy(bool busy) override { calls.push_back(busy ? "busy" : "idle"); }
    TagTexts GetTagTexts() override { return tags; }
    void ShowProgress(float percent) override { progress.push_back(percent); }
    void EndProgress() override { calls.push_back("end"); }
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
