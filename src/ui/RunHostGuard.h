#pragma once

#include "engine/CleaningHost.h"

namespace tagclean {

// The window's host as one cleaning run sees it: every call goes on to the
// window. When the guard goes, however the run ended (an early return, an
// exception), it gives back what the run left taken: the commands it
// disabled and the busy pointer it showed. A run that gave them back itself
// sees no further call.
class RunHostGuard final : public CleaningHost {
  public:
    explicit RunHostGuard(CleaningHost& host) : host_(host) {}
    ~RunHostGuard() override;
    RunHostGuard(const RunHostGuard&) = delete;
    RunHostGuard& operator=(const RunHostGuard&) = delete;

    void SetCommandsEnabled(bool enabled) override;
    void SetBusy(bool busy) override;
    TagTexts GetTagTexts() override { return host_.GetTagTexts(); }
    void ShowProgress(float percent) override { host_.ShowProgress(percent); }
    void EndProgress() override { host_.EndProgress(); }

  private:
    CleaningHost& host_;
    bool commandsDisabled_ = false;
    bool busy_ = false;
};

}  // namespace tagclean
