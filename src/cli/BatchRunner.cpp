/*
 * Shares one group among threads through a single atomic counter: each call to fetch a number
 * takes a different one, so no index runs twice, and numbers from the group's count on end a
 * worker.
 */
#include "cli/BatchRunner.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace tagclean {

void RunSideBySide(const BatchGroup& group, unsigned workers,
                   const std::function<void(std::size_t index)>& run) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t taken = next++; taken < group.count; taken = next++) {
            run(group.first + taken);
        }
    };
    // With 3 files and 8 workers this gives 3, so two threads start beside the caller; an empty
    // group gives 1, and the caller finds nothing to take. The pool is declared last, so its
    // threads are joined before the counter they share goes.
    const std::size_t threads = std::clamp<std::size_t>(group.count, 1, std::max(workers, 1u));
    std::vector<std::jthread> pool;
    for (std::size_t i = 1; i < threads; ++i) pool.emplace_back(work);
    work();  // The calling thread is the first worker.
}

}  // namespace tagclean
