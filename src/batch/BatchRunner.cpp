#include "batch/BatchRunner.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace tagclean {

unsigned DefaultWorkers() {
    return std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers);
}

void RunSideBySide(const BatchGroup& group, unsigned workers,
                   const std::function<void(unsigned worker, std::size_t index)>& run) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&](unsigned worker) {
        for (std::size_t taken = next++; taken < group.count; taken = next++) {
            run(worker, group.first + taken);
        }
    };
    const auto threads =
        static_cast<unsigned>(std::clamp<std::size_t>(group.count, 1, std::max(workers, 1u)));
    std::vector<std::jthread> pool;
    try {
        pool.reserve(threads - 1);
        for (unsigned worker = 1; worker < threads; ++worker) pool.emplace_back(work, worker);
    } catch (const std::exception&) {
        // A thread that the system will not start (no memory for its stack,
        // a limit on threads) leaves its share to those that run.
    }
    work(0);  // The calling thread is the first worker.
}

}  // namespace tagclean
