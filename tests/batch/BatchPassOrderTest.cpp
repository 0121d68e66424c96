// The order of a pass's steps on the disk when one pool runs many groups, the
// next group's pages staged while a group commits: a page is swapped in only
// after a flush of its volume that follows its temporary file's close, and
// its end is told only after its swap, in the batch's order.
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "batch/BatchPass.h"
#include "support/ForwardingFileSystem.h"
#include "support/TempFolder.h"

namespace tagclean {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// One step seen, from any thread, in the order they happened.
struct Step {
    // VolumeFlushed leaves `path` empty. Swapped holds both paths with a blank between them, and
    // Ended puts "failed " before the path of a page that was not cleaned.
    enum Kind { Flushed, Closed, VolumeFlushed, Swapped, Ended } kind;
    // The temporary file flushed, closed or swapped (with its target); the page ended.
    std::string path;
};

// One mutex puts the steps of all threads into a single order. The wrappers below add a step after
// the wrapped call has returned, so the log tells the order in which calls finished.
class StepLog {
  public:
    void Add(Step::Kind kind, std::string path = {}) {
        const std::lock_guard lock(mutex_);
        steps_.push_back({kind, std::move(path)});
    }
    // Hands out a copy made under the lock, so the caller can walk it without holding the mutex.
    std::vector<Step> Steps() {
        const std::lock_guard lock(mutex_);
        return steps_;
    }

  private:
    std::mutex mutex_;
    std::vector<Step> steps_;
};

// Passes each call on to the real output and logs a flush or a close only if it succeeded, so a
// failed one can never count as proof that bytes reached the disk. Write and StartWriteOut go
// unlogged, as the checks give them no credit.
class LoggedOutput final : public OutputFile {
  public:
    LoggedOutput(std::unique_ptr<OutputFile> inner, std::string path, StepLog& log)
        : inner_(std::move(inner)), path_(std::move(path)), log_(log) {}
    bool Write(const char* data, std::size_t size, SystemError& error) override {
        return inner_->Write(data, size, error);
    }
    bool Flush(SystemError& error) override {
        const bool ok = inner_->Flush(error);
        if (ok) log_.Add(Step::Flushed, path_);
        return ok;
    }
    bool StartWriteOut(SystemError& error) override { return inner_->StartWriteOut(error); }
    bool Close(SystemError& error) override {
        const bool ok = inner_->Close(error);
        if (ok) log_.Add(Step::Closed, path_);
        return ok;
    }

  private:
    std::unique_ptr<OutputFile> inner_;
    std::string path_;
    StepLog& log_;
};

// The logged step names no volume: the test keeps its pages in one temporary folder, so
// OnTheDiskBy lets any volume flush count for any file.
class LoggedVolume final : public Volume {
  public:
    LoggedVolume(std::unique_ptr<Volume> inner, StepLog& log)
        : inner_(std::move(inner)), log_(log) {}
    bool Flush(SystemError& error) override {
        const bool ok = inner_->Flush(error);
        if (ok) log_.Add(Step::VolumeFlushed);
        return ok;
    }

  private:
    std::unique_ptr<Volume> inner_;
    StepLog& log_;
};

class LoggedFileSystem final : public testing::ForwardingFileSystem {
  public:
    explicit LoggedFileSystem(StepLog& log) : ForwardingFileSystem(SystemFileSystem()), log_(log) {}
    std::unique_ptr<OutputFile> CreateNew(const std::string& path, const std::string& like,
                                          SystemError& error) override {
        auto output = ForwardingFileSystem::CreateNew(path, like, error);
        // A failure stays null, with `error` as the inner call left it; a wrapper around nothing
        // would look like success and crash at its first use.
        if (!output) return nullptr;
        return std::make_unique<LoggedOutput>(std::move(output), path, log_);
    }
    std::unique_ptr<Volume> OpenVolume(const std::string& path, SystemError& error) override {
        auto volume = ForwardingFileSystem::OpenVolume(path, error);
        if (!volume) return nullptr;
        return std::make_unique<LoggedVolume>(std::move(volume), log_);
    }
    bool ReplaceAtomically(const std::string& from, const std::string& to, WhenDurable durable,
                           SystemError& error) override {
        const bool ok = ForwardingFileSystem::ReplaceAtomically(from, to, durable, error);
        // The blank is the separator that the checks rely on: SwappedBefore matches the target
        // after it, and the test cuts the temporary path before it.
        if (ok) log_.Add(Step::Swapped, from + " " + to);
        return ok;
    }

  private:
    StepLog& log_;
};

// Never asks for a stop, so every page should end. It holds references to the batch and the log,
// which must both outlive it.
class EndLoggingHost final : public BatchHost {
  public:
    EndLoggingHost(const std::vector<WalkedFile>& pages, StepLog& log) : pages_(pages), log_(log) {}
    void AddBytes(std::uint64_t) override {}
    std::unique_ptr<PageRecord> BeginPage(std::size_t page) override {
        return std::make_unique<Record>(pages_[page].Path, log_);
    }
    bool StopRequested() override { return false; }

  private:
    class Record final : public PageRecord {
      public:
        Record(std::string path, StepLog& log) : path_(std::move(path)), log_(log) {}
        void End(const PageOutcome& outcome) override {
            // The "failed " prefix makes the step differ from every page's path, so a failed page
            // cannot pass for one that ended well.
            log_.Add(Step::Ended, IsCleaned(outcome) ? path_ : "failed " + path_);
        }

      private:
        std::string path_;
        StepLog& log_;
    };

    const std::vector<WalkedFile>& pages_;
    StepLog& log_;
};

// Whether the temporary file swapped at step `swap` was on the disk by then:
// flushed itself before its close, or its volume flushed since its close.
bool OnTheDiskBy(const std::vector<Step>& steps, std::size_t swap, const std::string& temporary) {
    // The walk goes backwards from the swap, so a volume flush met before the Closed step happened
    // after it. Closed, VolumeFlushed, Swapped gives true; VolumeFlushed, Closed, Swapped gives
    // false, because the flag is still unset when Closed is reached.
    bool volumeFlushed = false;
    for (std::size_t at = swap; at-- > 0;) {
        const Step& step = steps[at];
        if (step.kind == Step::VolumeFlushed) volumeFlushed = true;
        // Must come after the flag is set: a VolumeFlushed step has an empty path and drops out
        // here.
        if (step.path != temporary) continue;
        if (step.kind == Step::Flushed) return true;
        if (step.kind == Step::Closed && volumeFlushed) return true;
    }
    return false;
}

// Looks only at the steps before `end`. The blank put before `page` makes the whole target path
// match, not just the tail of a longer one.
bool SwappedBefore(const std::vector<Step>& steps, std::size_t end, const std::string& page) {
    return std::any_of(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(end),
                       [&](const Step& step) {
                           return step.kind == Step::Swapped && step.path.ends_with(" " + page);
                       });
}

TEST(BatchPassOrder, EachSwapFollowsAFlushOfItsBytesAndEachEndItsSwap) {
    const std::string before = "<IMG SRC=\"pics/a.gif\">\n";
    TempFolder folder;
    std::vector<WalkedFile> batch;
    for (int page = 0; page < 9; ++page) {
        const std::string path = folder.File("page" + std::to_string(page) + ".htm");
        WriteBytes(path, before);
        batch.push_back({path, before.size(), true});
    }
    StepLog log;
    LoggedFileSystem files(log);
    EndLoggingHost host(batch, log);
    PassSettings settings;
    // Nine pages, at most two to a group, make at least five groups, so four workers have later
    // pages to stage while an earlier group commits.
    settings.Workers = 4;
    settings.GroupLimits.Files = 2;
    const PassOutcome outcome = RunPass(batch, settings, files, host);
    // Stops here on a failure, since the checks below expect every page to be swapped and cleaned.
    ASSERT_EQ(outcome.PagesFailed, 0u);

    const std::vector<Step> steps = log.Steps();
    std::vector<std::string> ended;
    for (std::size_t at = 0; at < steps.size(); ++at) {
        const Step& step = steps[at];
        if (step.kind == Step::Ended) {
            ended.push_back(step.path);
            EXPECT_TRUE(SwappedBefore(steps, at, step.path)) << step.path << " ended unswapped";
        }
        if (step.kind == Step::Swapped) {
            // Takes what stands before the first blank, so the temporary file's path must hold
            // none itself.
            const std::string temporary = step.path.substr(0, step.path.find(' '));
            EXPECT_TRUE(OnTheDiskBy(steps, at, temporary)) << step.path << " swapped unflushed";
        }
    }
    std::vector<std::string> inOrder;
    for (const WalkedFile& page : batch) {
        inOrder.push_back(page.Path);
        // Cleaning drops the folder from the SRC and ends the line with CRLF.
        EXPECT_EQ(ReadBytes(page.Path), "<IMG SRC=\"a.gif\">\r\n");
    }
    // Comparing whole lists catches an end that is missing, doubled or out of order. It also keeps
    // the loop above from passing on an empty log: all nine pages must have ended, and each end
    // needed a swap before it.
    EXPECT_EQ(ended, inOrder);
}

}  // namespace
}  // namespace tagclean
