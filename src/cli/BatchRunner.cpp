#include "cli/BatchRunner.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

namespace tagclean {
namespace {

// Keeps the reports that arrive early and tells them in index order.
class OrderedTeller {
  public:
    OrderedTeller(std::size_t fileCount, const TellOne& tell) : waiting_(fileCount), tell_(tell) {}

    void Done(std::size_t index, FileReport report) {
        const std::lock_guard lock(mutex_);
        waiting_[index] = std::move(report);
        while (next_ < waiting_.size() && waiting_[next_]) {
            tell_(next_, *waiting_[next_]);
            waiting_[next_].reset();
            ++next_;
        }
    }

  private:
    std::mutex mutex_;
    std::vector<std::optional<FileReport>> waiting_;
    std::size_t next_ = 0;
    const TellOne& tell_;
};

std::size_t FileCount(const std::vector<BatchUnit>& units) {
    std::size_t count = 0;
    for (const BatchUnit& unit : units) {
        for (const std::size_t index : unit) count = std::max(count, index + 1);
    }
    return count;
}

}  // namespace

void RunBatch(const std::vector<BatchUnit>& units, unsigned workers, const CleanOne& clean,
              const TellOne& tell) {
    OrderedTeller teller(FileCount(units), tell);
    std::atomic<std::size_t> nextUnit = 0;
    const auto work = [&] {
        for (std::size_t unit = nextUnit++; unit < units.size(); unit = nextUnit++) {
            for (const std::size_t index : units[unit]) teller.Done(index, clean(index));
        }
    };
    const std::size_t threads = std::clamp<std::size_t>(units.size(), 1, std::max(workers, 1u));
    std::vector<std::jthread> pool;
    for (std::size_t i = 1; i < threads; ++i) pool.emplace_back(work);
    work();  // The calling thread is the first worker.
}

}  // namespace tagclean
