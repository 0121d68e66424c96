/*
 * Runs a function over a range of file indexes on a fixed set of threads and waits until the last
 * call has returned. Start publishes the range under the mutex, a thread takes the next index
 * under it but runs the function unlocked, and Wait sleeps until the count of unfinished files is
 * zero. The free functions build on this: one makes a pool for a single group, another carries
 * exceptions back to the caller.
 */
#include "batch/BatchRunner.h"

#include <algorithm>
#include <exception>

#include "platform/PathNames.h"

namespace tagclean {

unsigned DefaultWorkers() {
    // hardware_concurrency gives 0 where the number of cores is not known; the lower bound turns
    // that into 1.
    return std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers);
}

WorkerPool::WorkerPool(unsigned threads) {
    const unsigned wanted = std::min(threads, kMostWorkers);
    try {
        threads_.reserve(wanted);
        for (unsigned worker = 0; worker < wanted; ++worker) {
            threads_.emplace_back([this, worker] { Work(worker); });
        }
    } catch (const std::exception&) {
        // A thread that the system will not start (no memory for its stack,
        // a limit on threads) leaves its share to those that run.
    }
}

WorkerPool::~WorkerPool() {
    {
        // Set under the mutex, so that a thread that has just tested its condition and is about to
        // sleep cannot miss the wake-up.
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    given_.notify_all();
    // The threads run what is left before they end, and are joined here.
}

unsigned WorkerPool::Workers() const {
    return std::max(static_cast<unsigned>(threads_.size()), 1u);
}

void WorkerPool::Start(const BatchGroup& group, SideBySideWork run) {
    if (threads_.empty()) {
        for (std::size_t index = group.First; index < group.First + group.Count; ++index) {
            run(0, index);
        }
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        run_ = std::move(run);
        next_ = group.First;
        end_ = group.First + group.Count;
        running_ = group.Count;
    }
    given_.notify_all();
}

void WorkerPool::Wait() noexcept {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return running_ == 0; });
}

void WorkerPool::Work(unsigned worker) {
    std::unique_lock lock(mutex_);
    for (;;) {
        given_.wait(lock, [this] { return ending_ || next_ < end_; });
        if (next_ == end_) return;  // ending, and nothing is left to run
        const std::size_t index = next_++;
        lock.unlock();
        // Called without the lock, or the files would run one at a time. Start may replace run_
        // only after Wait, when no thread is inside it.
        run_(worker, index);
        lock.lock();
        // Counted down after the run, not when the file is taken, so Wait also covers files still
        // under way.
        if (--running_ == 0) done_.notify_all();
    }
}

unsigned ThreadsFor(std::size_t largestGroup, unsigned workers) {
    if (largestGroup < 2) return 0;
    return static_cast<unsigned>(std::min<std::size_t>(largestGroup, workers));
}

void RunSideBySide(const BatchGroup& group, unsigned workers, const SideBySideWork& run) {
    WorkerPool pool(ThreadsFor(group.Count, workers));
    pool.Start(group, run);
    pool.Wait();
}

std::vector<BatchGroup> FolderRuns(const std::vector<WalkedFile>& pages) {
    std::vector<BatchGroup> runs;
    for (std::size_t page = 0; page < pages.size(); ++page) {
        // Folders a, a, b give the runs {0, 2} and {2, 1}. A folder met again later starts a new
        // run.
        if (page == 0 || FolderOf(pages[page].Path) != FolderOf(pages[page - 1].Path)) {
            runs.push_back({page, 0});
        }
        ++runs.back().Count;
    }
    return runs;
}

void RunSideBySideOrThrow(const BatchGroup& group, unsigned workers,
                          const std::function<void(unsigned worker, std::size_t index)>& run) {
    std::vector<std::exception_ptr> failures(group.Count);
    RunSideBySide(group, workers, [&](unsigned worker, std::size_t index) noexcept {
        try {
            run(worker, index);
        } catch (...) {
            // Each file has a slot of its own, so the workers need no lock here.
            failures[index - group.First] = std::current_exception();
        }
    });
    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}

}  // namespace tagclean
