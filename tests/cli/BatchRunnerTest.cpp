#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "cli/BatchRunner.h"

namespace tagclean {
namespace {

using namespace std::chrono_literals;

// Every file of the group runs exactly once, whatever the number of workers,
// and no file outside it does.
class RunSideBySideWorkers : public ::testing::TestWithParam<unsigned> {};

TEST_P(RunSideBySideWorkers, RunsEveryFileOfTheGroupOnce) {
    const BatchGroup group{7, 120};
    std::vector<std::atomic<int>> runs(group.first + group.count + 5);
    RunSideBySide(group, GetParam(), [&](std::size_t index) {
        std::this_thread::sleep_for(std::chrono::microseconds(index % 7 * 30));
        ++runs.at(index);
    });
    for (std::size_t index = 0; index < runs.size(); ++index) {
        const bool inGroup = index >= group.first && index < group.first + group.count;
        EXPECT_EQ(runs[index], inGroup ? 1 : 0) << "file " << index;
    }
}

INSTANTIATE_TEST_SUITE_P(Workers, RunSideBySideWorkers, ::testing::Values(1u, 2u, 8u, 200u));

TEST(RunSideBySide, RunsFilesAtTheSameTime) {
    // The first file waits until the second has started: one worker alone would hang.
    std::mutex mutex;
    std::condition_variable changed;
    bool secondStarted = false;
    bool sawSecond = false;
    RunSideBySide({0, 2}, 2, [&](std::size_t index) {
        std::unique_lock lock(mutex);
        if (index == 1) {
            secondStarted = true;
            changed.notify_all();
        } else {
            sawSecond = changed.wait_for(lock, 10s, [&] { return secondStarted; });
        }
    });
    EXPECT_TRUE(sawSecond);
}

TEST(RunSideBySide, AnEmptyGroupRunsNothing) {
    int runs = 0;
    RunSideBySide({3, 0}, 4, [&](std::size_t) { ++runs; });
    EXPECT_EQ(runs, 0);
}

}  // namespace
}  // namespace tagclean
