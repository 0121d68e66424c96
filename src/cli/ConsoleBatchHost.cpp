#include "cli/ConsoleBatchHost.h"

#include <optional>

#include "cli/CliName.h"
#include "cli/PagePreview.h"
#include "engine/RunTexts.h"

namespace tagclean {

std::string ReasonLine(std::string_view path, std::string_view text) {
    const std::string namedLead = std::string(path) + "\r\r";
    if (text.starts_with(namedLead)) text.remove_prefix(namedLead.size());
    std::string line = std::string(kCliPrefix) + std::string(path) + ": ";
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\r') {
            line += text[at];
        } else if (at == 0 || text[at - 1] != '\r') {
            line += ' ';  // a line break, or a blank line, within one line of its own
        }
    }
    return line + "\n";
}

class ConsoleBatchHost::Record final : public PageRecord {
  public:
    Record(ConsoleBatchHost& host, const std::string& path) : host_(host), path_(path) {
        if (host_.tells_ == ConsoleTells::Summaries || host_.tells_ == ConsoleTells::Diffs) {
            preview_.emplace(host_.tells_ == ConsoleTells::Diffs);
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
