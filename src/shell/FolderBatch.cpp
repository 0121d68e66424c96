#include "shell/FolderBatch.h"

#include <algorithm>

#include "batch/BatchRunner.h"
#include "batch/IdentityLookup.h"
#include "batch/PageReason.h"
#include "engine/RunTexts.h"
#include "platform/PathNames.h"
#include "shell/BoxPaths.h"

namespace tagclean {

class FolderBatchHost::Record final : public PageRecord {
  public:
    Record(FolderBatchHost& host, const std::string& path) : host_(host), path_(path) {}

    MessageAnswer ShowMessage(const std::string& text, MessageIcon, MessageButtons,
                              const std::string&) override {
        // The first message is the reason; a run shows no other.
        if (reason_.empty()) reason_ = OneLineReason(path_, text);
        return MessageAnswer::No;
    }

    void End(bool ok) override {
        if (ok || host_.failures_.size() >= kFailuresShown) return;
        host_.failures_.push_back({path_, reason_});
    }

  private:
    FolderBatchHost& host_;
    const std::string& path_;
    std::string reason_;
};

FolderBatchHost::FolderBatchHost(const std::vector<WalkedFile>& pages)
    : pages_(pages), totalBytes_(TotalBytes(pages)) {}

std::unique_ptr<PageRecord> FolderBatchHost::BeginPage(std::size_t page) {
    return std::make_unique<Record>(*this, pages_[page].path);
}

float FolderBatchHost::Percent() const {
    if (totalBytes_ == 0) return 0;
    const double share = static_cast<double>(bytesDone_) / static_cast<double>(totalBytes_);
    return static_cast<float>(std::min(share, 1.0) * 100.0);
}

namespace {

PassSettings SettingsOf(PassKind kind, ShellServices& shell) {
    PassSettings settings;
    settings.kind = kind;
    settings.tags = shell.TagsOfNextRun();
    settings.workers = DefaultWorkers();
    return settings;
}

// The folder that the boxes show paths from: the deepest that holds every
// path named, a folder holding itself.
std::string FolderShownFrom(const std::vector<std::string>& paths, FileSystem& files) {
    std::vector<std::string> folders;
    for (const std::string& path : paths) {
        folders.emplace_back(files.FolderExists(path) ? std::string_view(path) : FolderOf(path));
    }
    return CommonFolder(folders);
}

// What the question names of the clashes: only the first few are put together.
ShownClashes ClashesToShow(const NameClashes& clashes) {
    ShownClashes shown;
    shown.count = clashes.size();
    for (std::size_t i = 0; i < clashes.size() && i < kClashesShown; ++i) {
        shown.first.push_back(clashes[i]);
    }
    return shown;
}

// After a pass: whether the window was closed while it ran; the program is
// then ended.
bool EndedAfter(const FolderBatchHost& host, ShellServices& shell) {
    if (!host.EndRequested()) return false;
    shell.EndProgram();
    return true;
}

}  // namespace

std::optional<std::string> CleanFolders(const std::vector<std::string>& paths,
                                        const ProgramValues& values, ShellServices& shell,
                                        Messages& messages) {
    FileSystem& files = shell.Files();
    const SiteWalk walk = WalkPaths(files, paths, true, {});
    const std::string name = FolderName(paths);
    const std::string shownFrom = FolderShownFrom(paths, files);
    if (walk.files.empty() && walk.unreadable.empty()) return NoPagesText(name);

    FolderBatchHost lookHost(walk.files);
    PassOutcome look = shell.RunBatchPass(walk.files, SettingsOf(PassKind::Look, shell), lookHost);
    if (EndedAfter(lookHost, shell)) return std::nullopt;
    // The look could not keep what it found: nothing is asked, nothing changed.
    if (look.failure) return FailureMessage(*look.failure);
    // Stopped before the question: the user wants nothing done.
    if (look.stopped) return std::nullopt;
    const std::string question = FolderQuestionText(
        name, shownFrom, walk.files.size(), TotalBytes(walk.files),
        ClashesToShow(std::move(look.clashes).FindClashes(IdentityLookup(files))));
    if (messages.ShowMessage(question, MessageIcon::Question, MessageButtons::YesNo,
                             values.AppTitle) != MessageAnswer::Yes) {
        return std::nullopt;
    }

    FolderBatchHost cleanHost(walk.files);
    PassOutcome clean =
        shell.RunBatchPass(walk.files, SettingsOf(PassKind::Clean, shell), cleanHost);
    if (EndedAfter(cleanHost, shell)) return std::nullopt;
    FolderSummary summary;
    summary.name = name;
    summary.folder = shownFrom;
    summary.pages = walk.files.size();
    summary.ended = clean.pagesEnded;
    summary.cleaned = clean.pagesEnded - clean.pagesFailed;
    summary.failed = clean.pagesFailed + walk.unreadable.size();
    for (const UnreadableFolder& folder : walk.unreadable) {
        if (summary.failures.size() < kFailuresShown) {
            summary.failures.push_back({folder.path, FailureMessage(folder.error)});
        }
    }
    for (const FailedPath& page : cleanHost.Failures()) {
        if (summary.failures.size() < kFailuresShown) summary.failures.push_back(page);
    }
    // The batch itself stopped for want of memory: a failure of the folder,
    // told whatever else is.
    if (clean.failure) {
        ++summary.failed;
        if (summary.failures.size() == kFailuresShown) summary.failures.pop_back();
        summary.failures.push_back({name, FailureMessage(*clean.failure)});
    }
    summary.stopped = clean.stopped;
    summary.clashes = std::move(clean.clashes).FindClashes(IdentityLookup(files)).size();
    return FolderSummaryText(summary);
}

void CleanDropped(const std::vector<std::string>& paths, const ProgramValues& values,
                  ShellServices& shell, Messages& messages) {
    const std::optional<std::string> summary = CleanFolders(paths, values, shell, messages);
    if (!summary) return;
    messages.ShowMessage(*summary, MessageIcon::Information, MessageButtons::Ok, values.AppTitle);
}

}  // namespace tagclean
