#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "batch/BatchRunner.h"

namespace tagclean {
namespace {

using namespace std::chrono_literals;

// Every file of the group runs exactly once, whatever the number of workers,
// and no file outside it does; a worker's number is below the number of
// workers and never runs two files at once, so that what a worker keeps of
// its own needs no lock.
class RunSideBySideWorkers : public ::testing::TestWithParam<unsigned> {};

TEST_P(RunSideBySideWorkers, RunsEveryFileOfTheGroupOnce) {
    const BatchGroup group{7, 120};
    std::vector<std::atomic<int>> runs(group.First + group.Count + 5);
    std::vector<std::atomic<int>> busy(GetParam());
    std::atomic<int> overlaps = 0;
    RunSideBySide(group, GetParam(), [&](unsigned worker, std::size_t index) {
        if (busy.at(worker)++ != 0) ++overlaps;
        std::this_thread::sleep_for(std::chrono::microseconds(index % 7 * 30));
        ++runs.at(index);
        --busy[worker];
    });
    for (std::size_t index = 0; index < runs.size(); ++index) {
        const bool inGroup = index >= group.First && index < group.First + group.Count;
        EXPECT_EQ(runs[index], inGroup ? 1 : 0) << "file " << index;
    }
    EXPECT_EQ(overlaps, 0);
}

INSTANTIATE_TEST_SUITE_P(Workers, RunSideBySideWorkers, ::testing::Values(1u, 2u, 8u, 200u));

TEST(RunSideBySide, RunsFilesAtTheSameTime) {
    // The first file waits until the second has started: one worker alone would hang.
    std::mutex mutex;
    std::condition_variable changed;
    bool secondStarted = false;
    bool sawSecond = false;
    RunSideBySide({0, 2}, 2, [&](unsigned, std::size_t index) {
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

// A process of one thread takes no locks for its output or its memory.
TEST(RunSideBySide, AFileAloneRunsOnTheCallingThread) {
    std::thread::id ranOn;
    RunSideBySide({4, 1}, 8, [&](unsigned worker, std::size_t index) {
        EXPECT_EQ(worker, 0u);
        EXPECT_EQ(index, 4u);
        ranOn = std::this_thread::get_id();
    });
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(RunSideBySide, AnEmptyGroupRunsNothing) {
    int runs = 0;
    RunSideBySide({3, 0}, 4, [&](unsigned, std::size_t) { ++runs; });
    EXPECT_EQ(runs, 0);
}

// Work that wants memory on a worker fails on the calling thread, where it
// can be told: every file still runs, and the failure thrown is the one of
// the earliest file that failed, whichever worker met it first.
TEST(RunSideBySideOrThrow, RunsEveryFileAndThrowsTheEarliestFailure) {
    std::atomic<int> runs = 0;
    try {
        RunSideBySideOrThrow({10, 40}, 8, [&](unsigned, std::size_t index) {
            ++runs;
            if (index == 31) throw std::length_error("31");
            if (index == 17) throw std::bad_alloc();
        });
        ADD_FAILURE() << "nothing was thrown";
    } catch (const std::bad_alloc&) {
    }
    EXPECT_EQ(runs, 40);
    EXPECT_NO_THROW(RunSideBySideOrThrow({0, 5}, 4, [](unsigned, std::size_t) {}));
}

// A pass gives one pool group after group: each file runs once, on threads
// started once for all of them.
TEST(WorkerPool, RunsGroupAfterGroupOnTheSameThreads) {
    WorkerPool pool(3);
    ASSERT_EQ(pool.Workers(), 3u);
    std::vector<std::atomic<int>> runs(50);
    std::mutex mutex;
    std::set<std::thread::id> threads;
    for (std::size_t first = 0; first < runs.size(); first += 10) {
        pool.Start({first, 10}, [&](unsigned worker, std::size_t index) {
            EXPECT_LT(worker, 3u);
            ++runs.at(index);
            const std::lock_guard lock(mutex);
            threads.insert(std::this_thread::get_id());
        });
        pool.Wait();
    }
    for (std::size_t index = 0; index < runs.size(); ++index) {
        EXPECT_EQ(runs[index], 1) << "file " << index;
    }
    EXPECT_LE(threads.size(), 3u);
    EXPECT_FALSE(threads.contains(std::this_thread::get_id()));
}

// The thread that gives a group is free while it runs (a pass commits the
// group before meanwhile), and Wait returns only once the group has run.
TEST(WorkerPool, StartReturnsWhileTheWorkersRunAndWaitForTheirEnd) {
    WorkerPool pool(1);
    std::mutex mutex;
    std::condition_variable changed;
    bool released = false;
    bool sawRelease = false;
    bool ran = false;
    pool.Start({0, 1}, [&](unsigned, std::size_t) {
        std::unique_lock lock(mutex);
        sawRelease = changed.wait_for(lock, 10s, [&] { return released; });
        std::this_thread::sleep_for(20ms);
        ran = true;
    });
    {
        const std::lock_guard lock(mutex);
        released = true;
    }
    changed.notify_all();
    pool.Wait();
    const std::lock_guard lock(mutex);
    EXPECT_TRUE(sawRelease);
    EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace tagclean
