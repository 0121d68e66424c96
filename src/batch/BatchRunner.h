#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "batch/BatchPlan.h"

namespace tagclean {

// The most pages cleaned side by side: each holds a few files open, and the
// usual limit of open files per process is 1024.
inline constexpr unsigned kMostWorkers = 256;

// How many questions to the file system are asked at once where each mostly
// waits on it (where pages and folders lie, whether a page is a link): more
// than there are cores.
inline constexpr unsigned kLookUpWorkers = 8;

// One worker per core, within 1 and kMostWorkers.
unsigned DefaultWorkers();

// What a worker runs for file `index`, on worker `worker`. It must not throw:
// no one on its thread could hear it.
using SideBySideWork = std::function<void(unsigned worker, std::size_t index)>;

// Threads started once and given one group of files after another, so that a
// pass over many groups pays for its threads once, and the thread that gave
// a group its work is free while the workers run it (to commit the group
// before, say). Each worker takes the next file not yet taken; its number,
// below Workers(), tells which thread runs the file, so that each may keep
// things of its own without a lock, as no worker runs two files at once.
class WorkerPool {
  public:
    // Starts up to `threads` threads (at most kMostWorkers). Where the system
    // starts fewer, the files are shared among those it starts; with none,
    // Start runs the files on the calling thread.
    explicit WorkerPool(unsigned threads);
    // Runs what is left of the group given and lets the threads go.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // How many workers there are: worker numbers are below it.
    unsigned Workers() const;
    // Gives the workers `run` for every file of `group` and returns, as soon
    // as they have taken it, while they run it. Only once the files given
    // before are done (Wait).
    void Start(const BatchGroup& group, SideBySideWork run);
    // Returns once every file given by Start has run.
    void Wait() noexcept;

  private:
    void Work(unsigned worker);

    std::mutex mutex_;
    std::condition_variable given_;  // files to run, or the end
    std::condition_variable done_;   // the last file given has run
    SideBySideWork run_;
    std::size_t next_ = 0;     // the next file to take
    std::size_t end_ = 0;      // past the last file given
    std::size_t running_ = 0;  // files given that have not yet run
    bool ending_ = false;
    std::vector<std::jthread> threads_;
};

// The threads worth starting for groups of at most `largestGroup` files on
// `workers` workers: none for one file at a time, which runs faster on the
// calling thread alone (a process of one thread takes no locks for its
// output or its memory).
unsigned ThreadsFor(std::size_t largestGroup, unsigned workers);

// Runs `run(worker, index)` for every file of `group` on up to `workers`
// threads (WorkerPool, ThreadsFor) and returns when all are done.
void RunSideBySide(const BatchGroup& group, unsigned workers, const SideBySideWork& run);

// The pages of `pages` in runs of one folder each: a walk lists a folder's
// pages one after another.
std::vector<BatchGroup> FolderRuns(const std::vector<WalkedFile>& pages);

// Runs `find(tools, page)` for every page of `pages` on kLookUpWorkers, a
// folder's run of pages at a time, each worker with `Tools` of its own made
// from `files` (a finder that keeps where each folder it met lies, say), so
// that each folder is asked about by one worker. The first failure of any is
// thrown again here (RunSideBySideOrThrow).
template <typename Tools, typename Find>
void ByFolderSideBySide(FileSystem& files, const std::vector<WalkedFile>& pages, const Find& find);

// RunSideBySide for work that may throw (want memory, say): every file runs,
// and then the first failure of any, in the order of the files, is thrown
// again on the calling thread.
void RunSideBySideOrThrow(const BatchGroup& group, unsigned workers,
                          const std::function<void(unsigned worker, std::size_t index)>& run);

template <typename Tools, typename Find>
void ByFolderSideBySide(FileSystem& files, const std::vector<WalkedFile>& pages, const Find& find) {
    const std::vector<BatchGroup> runs = FolderRuns(pages);
    std::vector<Tools> tools;
    tools.reserve(kLookUpWorkers);
    for (unsigned worker = 0; worker < kLookUpWorkers; ++worker) tools.emplace_back(files);
    RunSideBySideOrThrow({0, runs.size()}, kLookUpWorkers, [&](unsigned worker, std::size_t run) {
        for (std::size_t page = runs[run].First; page < runs[run].First + runs[run].Count; ++page) {
            find(tools[worker], page);
        }
    });
}

}  // namespace tagclean
