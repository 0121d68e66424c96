#pragma once

#include <string>
#include <vector>

#include "engine/CleaningHost.h"
#include "platform/Messages.h"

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

// Message boxes that are recorded instead of shown; every question is answered No.
class RecordingMessages final : public Messages {
  public:
    std::vector<std::string> texts;

    MessageAnswer ShowMessage(const std::string& text, MessageIcon, MessageButtons,
                              const std::string&) override {
        texts.push_back(text);
        return MessageAnswer::No;
    }
};

}  // namespace tagclean::testing
