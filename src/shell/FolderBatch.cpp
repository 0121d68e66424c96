#include "shell/FolderBatch.h"

#include <algorithm>

#include "batch/BatchRun.h"
#include "platform/PathNames.h"
#include "shell/BoxPaths.h"
#include "words/OutcomeWords.h"

namespace tagclean {

class FolderBatchHost::Record final : public PageRecord {
  public:
    Record(FolderBatchHost& host, const std::string& path) : host_(host), path_(path) {}

    void End(const PageOutcome& outcome) override {
        if (IsCleaned(outcome) || host_.failures_.size() >= kFailuresShown) return;
        host_.failures_.push_back({path_, ReasonOf(outcome)});
    }

  private:
    FolderBatchHost& host_;
    const std::string& path_;
};

FolderBatchHost::FolderBatchHost(const std::vector<WalkedFile>& pages)
    : pages_(pages), totalBytes_(TotalBytes(pages)) {}

std::unique_ptr<PageRecord> FolderBatchHost::BeginPage(std::size_t page) {
    return std::make_unique<Record>(*this, pages_[page].Path);
}

float FolderBatchHost::Percent() const {
    // A batch without pages, or of empty ones, has no bytes to divide by and stays at 0.
    if (totalBytes_ == 0) return 0;
    const double share = static_cast<double>(bytesDone_) / static_cast<double>(totalBytes_);
    // 512 of 2048 bytes give 25. The cap holds the result at 100 should more bytes be added than
    // the walk counted.
    return static_cast<float>(std::min(share, 1.0) * 100.0);
}

namespace {

// The folder that the boxes show paths from: the deepest that holds every
// path named, a folder holding itself.
std::string FolderShownFrom(const std::vector<std::string>& paths, FileSystem& files) {
    std::vector<std::string> folders;
    for (const std::string& path : paths) {
        // A folder stands for itself and a file for the folder it is in: the file C:/s/a/x.htm and
        // the folder C:/s/b give C:/s.
        folders.emplace_back(files.FolderExists(path) ? std::string_view(path) : FolderOf(path));
    }
    return CommonFolder(folders);
}

// What the question names of the clashes: only the first few are put together.
ShownClashes ClashesToShow(const NameClashes& clashes) {
    ShownClashes shown;
    shown.Count = clashes.size();
    for (std::size_t i = 0; i < clashes.size() && i < kClashesShown; ++i) {
        shown.First.push_back(clashes[i]);
    }
    return shown;
}

// The main window as the front end of a run: each pass on a thread of its
// own while the window handles its events, and the question in a box.
class FolderRun final : public RunFrontEnd {
  public:
    FolderRun(const std::vector<WalkedFile>& pages, const std::string& name,
              const std::string& shownFrom, ShellServices& shell, Messages& messages,
              const ProgramValues& values)
        : pages_(pages),
          dryRun_(pages),
          pass_(pages),
          name_(name),
          shownFrom_(shownFrom),
          shell_(shell),
          messages_(messages),
          values_(values) {}

    std::optional<PassOutcome> Run(RunStep step, const std::vector<WalkedFile>& pages,
                                   const PassSettings& settings) override {
        FolderBatchHost& host = step == RunStep::DryRunFirst ? dryRun_ : pass_;
        PassOutcome outcome = shell_.RunBatchPass(pages, settings, host);
        // The window was closed while the pass ran.
        if (host.EndRequested()) return std::nullopt;
        return outcome;
    }

    bool GoOn(const PassOutcome&, const NameClashes& clashes) override {
        const std::string question = FolderQuestionText(name_, shownFrom_, pages_.size(),
                                                        TotalBytes(pages_), ClashesToShow(clashes));
        return messages_.ShowMessage(question, MessageIcon::Question, MessageButtons::YesNo,
                                     values_.AppTitle) == MessageAnswer::Yes;
    }

    const std::vector<FailedPath>& Failures() const { return pass_.Failures(); }

  private:
    const std::vector<WalkedFile>& pages_;
    FolderBatchHost dryRun_;
    FolderBatchHost pass_;
    const std::string& name_;
    const std::string& shownFrom_;
    ShellServices& shell_;
    Messages& messages_;
    const ProgramValues& values_;
};

}  // namespace

std::optional<std::string> CleanFolders(const std::vector<std::string>& paths,
                                        const ProgramValues& values, ShellServices& shell,
                                        Messages& messages) {
    FileSystem& files = shell.Files();
    const SiteWalk walk = WalkPaths(files, paths, true, {});
    const std::string name = FolderName(paths);
    const std::string shownFrom = FolderShownFrom(paths, files);
    if (walk.Files.empty() && walk.Unreadable.empty()) return NoPagesText(name);

    RunSettings settings;
    settings.Tags = shell.TagsOfNextRun();
    settings.DecideFirst = true;
    FolderRun window(walk.Files, name, shownFrom, shell, messages, values);
    RunOutcome run = RunBatch(walk, settings, window, files);
    switch (run.End) {
        case RunEnd::Gone:
            shell.EndProgram();
            return std::nullopt;
        // The dry run could not keep what it found: nothing is asked, nothing changed.
        case RunEnd::DryRunFailed:
            return FailureText(*run.Pass.Failure);
        // Stopped before the question, or No: the user wants nothing done.
        case RunEnd::DryRunStopped:
        case RunEnd::Declined:
            return std::nullopt;
        case RunEnd::Passed:
            break;
    }

    const PassOutcome& clean = run.Pass;
    FolderSummary summary;
    summary.Name = name;
    summary.Folder = shownFrom;
    summary.Pages = walk.Files.size();
    summary.Ended = clean.PagesEnded;
    summary.Cleaned = clean.PagesEnded - clean.PagesFailed;
    summary.Failed = clean.PagesFailed + run.Unlisted.size();
    for (const UnreadableFolder& folder : run.Unlisted) {
        if (summary.Failures.size() < kFailuresShown) {
            summary.Failures.push_back({folder.Path, FailureText(folder.Error)});
        }
    }
    for (const FailedPath& page : window.Failures()) {
        if (summary.Failures.size() < kFailuresShown) summary.Failures.push_back(page);
    }
    // The batch itself stopped for want of memory: a failure of the folder,
    // told whatever else is.
    if (clean.Failure) {
        ++summary.Failed;
        if (summary.Failures.size() == kFailuresShown) summary.Failures.pop_back();
        summary.Failures.push_back({name, FailureText(*clean.Failure)});
    }
    summary.Stopped = clean.Stopped;
    summary.Clashes = run.Clashes.size();
    return FolderSummaryText(summary);
}

void CleanDropped(const std::vector<std::string>& paths, const ProgramValues& values,
                  ShellServices& shell, Messages& messages) {
    const std::optional<std::string> summary = CleanFolders(paths, values, shell, messages);
    if (!summary) return;
    // The texts for a folder without pages and for a failed look arrive here too, and get the same
    // box.
    messages.ShowMessage(*summary, MessageIcon::Information, MessageButtons::Ok, values.AppTitle);
}

}  // namespace tagclean
