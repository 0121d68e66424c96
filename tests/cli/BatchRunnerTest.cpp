#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <random>
#include <string>
#include <thread>

#include "cli/BatchRunner.h"

namespace tagclean {
namespace {

using namespace std::chrono_literals;

std::vector<BatchUnit> OneUnitEach(std::size_t count) {
    std::vector<BatchUnit> units;
    for (std::size_t i = 0; i < count; ++i) units.push_back({i});
    return units;
}

FileReport ReportFor(std::size_t index) {
    FileReport report;
    report.ok = index % 3 != 0;
    report.Add(FileReport::Stream::Out, "file " + std::to_string(index) + "\n");
    return report;
}

// Files that take random times are still told in the batch's order, each once.
class BatchRunnerWorkers : public ::testing::TestWithParam<unsigned> {};

TEST_P(BatchRunnerWorkers, TellsEveryFileOnceInOrder) {
    constexpr std::size_t kFiles = 120;
    std::vector<std::size_t> told;
    std::mutex randomMutex;
    std::mt19937 random(GetParam());
    RunBatch(
        OneUnitEach(kFiles), GetParam(),
        [&](std::size_t index) {
            std::chrono::microseconds pause;
            {
                const std::lock_guard lock(randomMutex);
                pause = std::chrono::microseconds(random() % 300);
            }
            std::this_thread::sleep_for(pause);
            return ReportFor(index);
        },
        [&](std::size_t index, const FileReport& report) {
            EXPECT_EQ(report.pieces.at(0).text, ReportFor(index).pieces.at(0).text);
            EXPECT_EQ(report.ok, ReportFor(index).ok);
            told.push_back(index);
        });
    ASSERT_EQ(told.size(), kFiles);
    for (std::size_t i = 0; i < kFiles; ++i) EXPECT_EQ(told[i], i);
}

INSTANTIATE_TEST_SUITE_P(Workers, BatchRunnerWorkers, ::testing::Values(1u, 2u, 8u, 200u));

TEST(BatchRunner, FilesOfOneUnitAreCleanedOneAfterTheOther) {
    // 0, 3 and 5 would share a temporary file; the others may run beside them.
    const std::vector<BatchUnit> units = {{0, 3, 5}, {1}, {2}, {4}, {6}};
    std::mutex mutex;
    bool unitBusy = false;
    std::vector<std::size_t> unitOrder;
    std::vector<std::size_t> told;
    RunBatch(
        units, 4,
        [&](std::size_t index) {
            const bool inUnit = index == 0 || index == 3 || index == 5;
            if (inUnit) {
                const std::lock_guard lock(mutex);
                EXPECT_FALSE(unitBusy) << "two files of one unit at once";
                unitBusy = true;
                unitOrder.push_back(index);
            }
            std::this_thread::sleep_for(2ms);
            if (inUnit) {
                const std::lock_guard lock(mutex);
                unitBusy = false;
            }
            return ReportFor(index);
        },
        [&](std::size_t index, const FileReport&) { told.push_back(index); });
    EXPECT_EQ(unitOrder, (std::vector<std::size_t>{0, 3, 5}));
    EXPECT_EQ(told, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6}));
}

TEST(BatchRunner, CleansFilesSideBySide) {
    // The first file waits until the second has started: one worker alone would hang.
    std::mutex mutex;
    std::condition_variable changed;
    bool secondStarted = false;
    bool sawSecond = false;
    RunBatch(
        OneUnitEach(2), 2,
        [&](std::size_t index) {
            std::unique_lock lock(mutex);
            if (index == 1) {
                secondStarted = true;
                changed.notify_all();
            } else {
                sawSecond = changed.wait_for(lock, 10s, [&] { return secondStarted; });
            }
            return ReportFor(index);
        },
        [](std::size_t, const FileReport&) {});
    EXPECT_TRUE(sawSecond);
}

TEST(BatchRunner, AnEmptyBatchTellsNothing) {
    int told = 0;
    RunBatch(
        {}, 4, [](std::size_t index) { return ReportFor(index); },
        [&](std::size_t, const FileReport&) { ++told; });
    EXPECT_EQ(told, 0);
}

}  // namespace
}  // namespace tagclean
