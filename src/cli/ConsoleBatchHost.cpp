#include "cli/ConsoleBatchHost.h"

#include <optional>

#include "batch/PageReason.h"
#include "cli/CliName.h"
#include "cli/PagePreview.h"
#include "engine/RunTexts.h"

namespace tagclean {
namespace {

// The line that tells the reason `text` (a message of a run over `path`) on
// standard error.
std::string ReasonLine(std::string_view path, std::string_view text) {
    return std::string(kCliPrefix) + std::string(path) + ": " + OneLineReason(path, text) + "\n";
}

}  // namespace

class ConsoleBatchHost::Record final : public PageRecord {
  public:
    Record(ConsoleBatchHost& host, const std::string& path) : host_(host), path_(path) {
        if (host_.tells_ == ConsoleTells::Summaries || host_.tells_ == ConsoleTells::Diffs) {
            preview_.emplace(host_.tells_ == ConsoleTells::Diffs,
                             SpillPlace{host_.spill_.files, host_.spill_.folder, path_});
        }
    }

    MessageAnswer ShowMessage(const std::string& text, MessageIcon, MessageButtons,
                              const std::string&) override {
        report_.Add(FileReport::Stream::Err, ReasonLine(path_, text));
        // A question is never asked: no one may be there to answer it.
        return MessageAnswer::No;
    }

    PreviewLines* Lines() override { return preview_ ? &*preview_ : nullptr; }

    void End(bool ok) override {
        host_.console_.FileDone();
        report_.ok = ok;
        switch (host_.tells_) {
            case ConsoleTells::Results:
                report_.Add(FileReport::Stream::Out,
                            std::string(ParseResultLead(ok)) + " " + path_ + "\n");
                break;
            case ConsoleTells::Summaries:
                if (ok) report_.Add(FileReport::Stream::Out, preview_->Summary(path_));
                break;
            case ConsoleTells::Diffs:
                if (ok) {
                    PageDiff diff = preview_->Diff(path_);
                    report_.Add(FileReport::Stream::Out, std::move(diff.head),
                                std::move(diff.hunks));
                }
                break;
            case ConsoleTells::Nothing:
                return;  // its reasons are told by the pass that follows
        }
        host_.console_.Tell(report_);
        if (!report_.ok) host_.allTold_ = false;
    }

  private:
    ConsoleBatchHost& host_;
    const std::string& path_;
    FileReport report_;
    std::optional<PagePreview> preview_;
};

std::unique_ptr<PageRecord> ConsoleBatchHost::BeginPage(std::size_t page) {
    return std::make_unique<Record>(*this, pages_[page].path);
}

}  // namespace tagclean
