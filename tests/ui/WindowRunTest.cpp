#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/CleaningRun.h"
#include "support/CaseName.h"
#include "support/FaultyFileSystem.h"
#include "support/ForwardingFileSystem.h"
#include "support/Recorders.h"
#include "support/TempFolder.h"
#include "ui/FakeIconView.h"
#include "ui/IconPresenter.h"
#include "ui/WindowRun.h"

namespace tagclean {
namespace {

using testing::FakeIconView;

// Each message shown is a call of the window's, in turn with the others.
class MessagesInTurn final : public Messages {
  public:
    explicit MessagesInTurn(FakeIconView& view) : view_(view) {}
    MessageAnswer ShowMessage(const std::string&, MessageIcon, MessageButtons,
                              const std::string&) override {
        view_.calls.push_back("message");
        return MessageAnswer::Ok;
    }

  private:
    FakeIconView& view_;
};

// The real file system, whose swaps are calls of the window's too, in turn
// with the others.
class SwapsInTurn final : public testing::ForwardingFileSystem {
  public:
    explicit SwapsInTurn(FakeIconView& view)
        : ForwardingFileSystem(SystemFileSystem()), view_(view) {}
    bool ReplaceAtomically(const std::string& from, const std::string& to, WhenDurable durable,
                           SystemError& error) override {
        view_.calls.push_back("swap");
        return ForwardingFileSystem::ReplaceAtomically(from, to, durable, error);
    }

  private:
    FakeIconView& view_;
};

class NoCommands final : public IconCommands {
  public:
    void OpenAndCleanFile() override {}
    void EndProgram() override {}
    void CleanDropped(const std::vector<std::string>&) override {}
};

// The main window's single run, as Program::CleanFile runs it, with no
// progress line (its drawing is WindowBand's).
class WindowRunTest : public ::testing::Test {
  protected:
    bool Clean(FileSystem& files = SystemFileSystem()) {
        presenter.LoadChangedTags();
        WindowRun run(view, band, told);
        const PageOutcome outcome = CleanFile(source, {state, run, files});
        run.Finish(source, outcome);
        return IsCleaned(outcome);
    }

    testing::TempFolder folder;
    std::string source = folder.File("page.htm");
    FakeIconView view;
    WindowBand band{view, nullptr};
    MessagesInTurn told{view};
    EngineState state;
    NoCommands commands;
    IconPresenter presenter{view, state, commands};
};

struct RunCase {
    std::string name;
    std::optional<std::string> page;  // none: there is no page
    bool cleaned;
    std::vector<std::string> seenByTheWindow;
};

class WindowRunTable : public WindowRunTest, public ::testing::WithParamInterface<RunCase> {};

// The commands are greyed from the start to the end, the pointer busy until
// the page is open, the band ended once it was read and before the page
// takes its new place, and a message waits until the commands are back.
TEST_P(WindowRunTable, TheWindowSeesTheRunInThisOrder) {
    const RunCase& c = GetParam();
    if (c.page) testing::WriteBytes(source, *c.page);
    SwapsInTurn files(view);
    EXPECT_EQ(Clean(files), c.cleaned);
    EXPECT_EQ(view.calls, c.seenByTheWindow);
}

const RunCase kRuns[] = {
    {"Cleaned",
     "<IMG SRC=\"a/b.gif\">\n",
     true,
     {"disable", "busy", "idle", "repaint", "title:Tag Cleaner", "swap", "enable"}},
    {"Empty",
     "",
     true,
     {"disable", "busy", "idle", "repaint", "title:Tag Cleaner", "swap", "enable"}},
    {"Refused",
     std::string("\xFF\xFE<\0I\0\n\0", 8),
     false,
     {"disable", "busy", "idle", "enable", "message"}},
    {"Missing", std::nullopt, false, {"disable", "busy", "idle", "enable"}},
};
INSTANTIATE_TEST_SUITE_P(Runs, WindowRunTable, ::testing::ValuesIn(kRuns), testing::CaseName());

// The user answers a failure with Open and Exit usable again: they are
// enabled before the message is shown, whatever failed.
TEST_F(WindowRunTest, CommandsComeBackBeforeTheFailureIsShown) {
    const std::string page = "<IMG SRC=\"a/b.gif\">\n<IMG SRC=c/d.gif>";
    testing::WriteBytes(source, page);
    testing::FaultyFileSystem counter;
    ASSERT_TRUE(Clean(counter));
    for (int failAt = 1; failAt <= counter.Calls(); ++failAt) {
        SCOPED_TRACE("call " + std::to_string(failAt));
        testing::WriteBytes(source, page);
        std::filesystem::remove(source + ".bak");
        view.calls.clear();
        testing::FaultyFileSystem faults(failAt);
        // A failed link is got around with a copy.
        if (Clean(faults)) continue;
        ASSERT_GE(view.calls.size(), 2u);
        const std::vector<std::string> last(view.calls.end() - 2, view.calls.end());
        EXPECT_EQ(last, (std::vector<std::string>{"enable", "message"}));
    }
}

TEST_F(WindowRunTest, AThrowingRunLeavesTheCommandsEnabledAndThePointerNormal) {
    try {
        WindowRun run(view, band, told);
        throw std::runtime_error("failed inside the run");
    } catch (const std::runtime_error&) {
    }
    const std::vector<std::string> expected = {"disable", "busy", "idle", "enable"};
    EXPECT_EQ(view.calls, expected);
}

// A run cleans with the tags that the boxes show, even when they reached the
// boxes without a keystroke after the previous run.
TEST_F(WindowRunTest, RunAfterTheLeaveRuleCleansWithTheTagsShown) {
    testing::WriteBytes(source, "<img src=\"a/b.gif\"><a href=\"x/y.htm\">t</a>\r\n");
    view.tag1 = "<IMG";
    presenter.FilterTagKey(TagBox::Tag1, 8);  // a keystroke, then the first run
    ASSERT_TRUE(Clean());

    // Only the leave rule writes the boxes: its own writes mark the change.
    view.tag1 = "<A>junk";
    presenter.OnTag1Leave();
    ASSERT_EQ(view.tag2, "HREF=");
    ASSERT_TRUE(Clean());
    EXPECT_EQ(testing::ReadBytes(source), "<img src=\"b.gif\"><a href=\"y.htm\">t</a>\r\n");
}

}  // namespace
}  // namespace tagclean
