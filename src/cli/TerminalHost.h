#pragma once

#include <cstdio>
#include <string>

#include "engine/CleaningHost.h"
#include "platform/Messages.h"

namespace tagclean {

// The cleaning host of the command line: the tags come from the options, and
// progress is a bar on standard error, drawn only on a terminal and only when
// the whole percentage changes.
class TerminalHost final : public CleaningHost {
  public:
    TerminalHost(TagTexts tags, std::FILE* progressOut);

    void SetCommandsEnabled(bool) override {}
    void SetBusy(bool) override {}
    TagTexts GetTagTexts() override { return tags_; }
    void ShowProgress(float percent) override;
    void EndProgress() override;

  private:
    TagTexts tags_;
    std::FILE* progressOut_;
    int shownPercent_ = -1;
};

// Message boxes on the command line: the text goes to standard error, one
// line per CR; a question is never asked (no one may be there to answer it).
class TerminalMessages final : public Messages {
  public:
    MessageAnswer ShowMessage(const std::string& text, MessageIcon icon, MessageButtons buttons,
                              const std::string& caption) override;
};

}  // namespace tagclean
