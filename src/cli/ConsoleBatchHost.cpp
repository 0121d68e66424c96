/*
 * Turns the outcome of each page into what the console prints for it. BeginPage makes one record
 * per page, the pass feeds its dry-run lines, if it has them, and End builds the report and hands
 * it to the console.
 */
#include "cli/ConsoleBatchHost.h"

#include <optional>

#include "cli/OutcomeLines.h"
#include "cli/PageDryRun.h"

namespace tagclean {

class ConsoleBatchHost::Record final : public PageRecord {
  public:
    // The path is kept by reference, so the page list must outlive the record. The two modes that
    // fill dryRun_ here are the ones in which End reads it; a further mode that reads it must be
    // added here too.
    Record(ConsoleBatchHost& host, const std::string& path) : host_(host), path_(path) {
        if (host_.tells_ == ConsoleTells::Summaries || host_.tells_ == ConsoleTells::Diffs) {
            dryRun_.emplace(host_.tells_ == ConsoleTells::Diffs,
                            SpillPlace{host_.spill_.Files, host_.spill_.Folder, path_});
        }
    }

    DryRunLines* Lines() override { return dryRun_ ? &*dryRun_ : nullptr; }

    void End(const PageOutcome& outcome) override {
        host_.console_.FileDone();
        FileReport report;
        report.Ok = IsCleaned(outcome);
        if (!report.Ok) report.Add(FileReport::Stream::Err, ReasonLine(path_, outcome));
        switch (host_.tells_) {
            case ConsoleTells::Results:
                report.Add(FileReport::Stream::Out, ResultLine(path_, outcome));
                break;
            case ConsoleTells::Summaries:
                if (report.Ok) report.Add(FileReport::Stream::Out, dryRun_->Summary(path_));
                break;
            case ConsoleTells::Diffs:
                if (report.Ok) {
                    PageDiff diff = dryRun_->Diff(path_);
                    report.Add(FileReport::Stream::Out, std::move(diff.Head),
                               std::move(diff.Hunks));
                }
                break;
            case ConsoleTells::Nothing:
                return;  // its reason is told by the pass that follows
        }
        host_.console_.Tell(report);
        // Only ever set to false, so the order in which pages end does not matter.
        if (!report.Ok) host_.allTold_ = false;
    }

  private:
    ConsoleBatchHost& host_;
    const std::string& path_;
    std::optional<PageDryRun> dryRun_;
};

std::unique_ptr<PageRecord> ConsoleBatchHost::BeginPage(std::size_t page) {
    return std::make_unique<Record>(*this, pages_[page].Path);
}

}  // namespace tagclean
