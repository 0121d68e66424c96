#pragma once

#include <cstdint>
#include <string>

#include "cli/BatchConsole.h"
#include "cli/FileReport.h"
#include "engine/CleaningHost.h"
#include "platform/Messages.h"

namespace tagclean {

// The cleaning host of one file in a batch: the tags come from the options,
// and the file's progress is added to the batch's bar.
class BatchFileHost final : public CleaningHost {
  public:
    BatchFileHost(TagTexts tags, BatchConsole& console, std::uint64_t fileSize);

    void SetCommandsEnabled(bool) override {}
    void SetBusy(bool) override {}
    TagTexts GetTagTexts() override { return tags_; }
    void ShowProgress(float percent) override;
    void EndProgress() override {}
    // The file is done, whether it was cleaned or not.
    void Done();

  private:
    TagTexts tags_;
    BatchConsole& console_;
    std::uint64_t fileSize_;
    std::uint64_t counted_ = 0;
};

// Message boxes of one file in a batch: each text joins the file's report for
// standard error, one line per CR; a question is never asked (no one may be
// there to answer it).
class ReportMessages final : public Messages {
  public:
    explicit ReportMessages(FileReport& report) : report_(report) {}

    MessageAnswer ShowMessage(const std::string& text, MessageIcon icon, MessageButtons buttons,
                              const std::string& caption) override;

  private:
    FileReport& report_;
};

}  // namespace tagclean
