#include "cli/ConsoleBatchHost.h"

#include <optional>

#include "cli/OutcomeLines.h"
#include "cli/PagePreview.h"

namespace tagclean {

class ConsoleBatchHost::Record final : public PageRecord {
  public:
    Record(ConsoleBatchHost& host, const std::string& path) : host_(host), path_(path) {
        if (host_.tells_ == ConsoleTells::Summaries || host_.tells_ == ConsoleTells::Diffs) {
            preview_.emplace(host_.tells_ == ConsoleTells::Diffs,
                             SpillPlace{host_.spill_.files, host_.spill_.folder, path_});
        }
    }

    PreviewLines* Lines() override { return preview_ ? &*preview_ : nullptr; }

    void End(const PageOutcome& outcome) override {
        host_.console_.FileDone();
        FileReport report;
        report.ok = IsCleaned(outcome);
        if (!report.ok) report.Add(FileReport::Stream::Err, ReasonLine(path_, outcome));
        switch (host_.tells_) {
            case ConsoleTells::Results:
                report.Add(FileReport::Stream::Out, ResultLine(path_, outcome));
                break;
            case ConsoleTells::Summaries:
                if (report.ok) report.Add(FileReport::Stream::Out, preview_->Summary(path_));
                break;
            case ConsoleTells::Diffs:
                if (report.ok) {
                    PageDiff diff = preview_->Diff(path_);
                    report.Add(FileReport::Stream::Out, std::move(diff.head),
                               std::move(diff.hunks));
                }
                break;
            case ConsoleTells::Nothing:
                return;  // its reason is told by the pass that follows
        }
        host_.console_.Tell(report);
        if (!report.ok) host_.allTold_ = false;
    }

  private:
    ConsoleBatchHost& host_;
    const std::string& path_;
    std::optional<PagePreview> preview_;
};

std::unique_ptr<PageRecord> ConsoleBatchHost::BeginPage(std::size_t page) {
    return std::make_unique<Record>(*this, pages_[page].path);
}

}  // namespace tagclean
