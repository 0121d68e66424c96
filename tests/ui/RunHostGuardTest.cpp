/*
 * Checks that RunHostGuard hands back the commands and the pointer when a run ends early or
 * throws. The guard is a CleaningHost itself: the run calls it, it passes the calls on to the
 * window, and when it ends it adds those still owed. RecordingHost keeps the resulting order as
 * words.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "support/CaseName.h"
#include "support/Recorders.h"
#include "ui/RunHostGuard.h"

namespace tagclean {
namespace {

using testing::RecordingHost;

struct RunCase {
    std::string name;
    // What the run does to its host before it ends.
    std::function<void(CleaningHost&)> run;
    std::vector<std::string> seenByTheWindow;
};

class RunHostGuardTable : public ::testing::TestWithParam<RunCase> {};

TEST_P(RunHostGuardTable, GivesBackWhatTheRunLeftTaken) {
    RecordingHost window;
    {
        // Lives in its own block so that the calls it makes while ending are in the list before
        // the comparison.
        RunHostGuard guard(window);
        GetParam().run(guard);
    }
    EXPECT_EQ(window.calls, GetParam().seenByTheWindow);
}

// What the guard adds depends on what is still taken. After disable and busy it adds enable, then
// idle; once the run has set the pointer back itself, enable alone follows. No end of progress is
// added after an early return.
const RunCase kRuns[] = {
    {"RunThatRestoresItselfGetsNoMoreCalls",
     [](CleaningHost& host) {
         host.SetCommandsEnabled(false);
         host.SetBusy(true);
         host.SetBusy(false);
         host.EndProgress();
         host.SetCommandsEnabled(true);
     },
     {"disable", "busy", "idle", "end", "enable"}},
    {"EarlyReturnWhileBusy",
     [](CleaningHost& host) {
         host.SetCommandsEnabled(false);
         host.SetBusy(true);
     },
     {"disable", "busy", "enable", "idle"}},
    {"EarlyReturnAfterThePointerCameBack",
     [](CleaningHost& host) {
         host.SetCommandsEnabled(false);
         host.SetBusy(true);
         host.SetBusy(false);
     },
     {"disable", "busy", "idle", "enable"}},
    {"RunThatTouchedNothing", [](CleaningHost&) {}, {}},
};
INSTANTIATE_TEST_SUITE_P(Runs, RunHostGuardTable, ::testing::ValuesIn(kRuns), testing::CaseName());

TEST(RunHostGuard, AThrowingRunLeavesTheCommandsEnabledAndThePointerNormal) {
    RecordingHost window;
    // Unwinding destroys the guard before the handler is entered, so its calls are already
    // recorded when the test goes on.
    try {
        RunHostGuard guard(window);
        guard.SetCommandsEnabled(false);
        guard.SetBusy(true);
        throw std::runtime_error("failed inside the run");
    } catch (const std::runtime_error&) {
    }
    const std::vector<std::string> expected = {"disable", "busy", "enable", "idle"};
    EXPECT_EQ(window.calls, expected);
}

TEST(RunHostGuard, PassesTagsAndProgressThrough) {
    RecordingHost window;
    window.tags = {"<A", "HREF="};
    RunHostGuard guard(window);
    guard.ShowProgress(12.5f);
    EXPECT_EQ(guard.GetTagTexts().Tag2, "HREF=");
    // Comparing the whole vector also shows that the value was passed on just once.
    EXPECT_EQ(window.progress, std::vector<float>{12.5f});
}

}  // namespace
}  // namespace tagclean
