/*
 * Checks that IconHost carries a cleaning run's reports to the window: commands, busy state and
 * title go to the view, and progress goes to a ProgressLine that draws on a surface. The surface
 * here keeps only the texts it is given, so drawing is judged by how many texts arrive and what
 * they say. The last test joins host, presenter and CleanFile on a real file to show that a run
 * takes up the tags in the boxes.
 */
#include <gtest/gtest.h>

#include "engine/CleaningRun.h"
#include "support/Recorders.h"
#include "support/TempFolder.h"
#include "ui/FakeIconView.h"
#include "ui/IconHost.h"
#include "ui/IconPresenter.h"

namespace tagclean {
namespace {

using testing::FakeIconView;

// A surface that only keeps the window text.
class TextOnlySurface final : public ProgressSurface {
  public:
    std::vector<std::string> texts;
    SurfaceHandle GetDC(SurfaceHandle) override { return 1; }
    void ReleaseDC(SurfaceHandle, SurfaceHandle) override {}
    SurfaceHandle CreatePen(std::int32_t, Colour) override { return 2; }
    SurfaceHandle CreateSolidBrush(Colour) override { return 3; }
    SurfaceHandle SelectObject(SurfaceHandle, SurfaceHandle) override { return 4; }
    void DeleteObject(SurfaceHandle) override {}
    void Rectangle(SurfaceHandle, std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {
    }
    void SetWindowTextA(SurfaceHandle, const std::string& text) override { texts.push_back(text); }
    int GetWindowTextA(SurfaceHandle, char*, int) override { return 0; }
    // 423 pixels wide, which the band positions in the drawing test are worked out from.
    ClientRect GetClientRect(SurfaceHandle) override { return {0, 0, 423, 97}; }
    void SendPaint(SurfaceHandle, SurfaceHandle) override {}
};

class NoCommands final : public IconCommands {
  public:
    void OpenAndCleanFile() override {}
    void EndProgram() override {}
    void CleanDropped(const std::vector<std::string>&) override {}
};

class IconHostTest : public ::testing::Test {
  protected:
    IconHostTest() {
        // Target and height are set before Initialize. The host was given the line's address, so
        // it works with these values although it was built earlier.
        line.hWndTarget = 7;
        line.HeightFrame = 5;
        line.Initialize();
    }

    FakeIconView view;
    TextOnlySurface surface;
    ProgressLine line{surface};
    IconHost host{view, &line};
};

TEST_F(IconHostTest, PassesCommandsBusyAndTagsToTheView) {
    view.tag1 = "<a";
    view.tag2 = "href=";
    host.SetCommandsEnabled(false);
    host.SetBusy(true);
    host.SetBusy(false);
    host.SetCommandsEnabled(true);
    const std::vector<std::string> expected = {"disable", "busy", "idle", "enable"};
    EXPECT_EQ(view.calls, expected);
    const TagTexts tags = host.GetTagTexts();
    EXPECT_EQ(tags.Tag1, "<a");
    EXPECT_EQ(tags.Tag2, "href=");
}

TEST_F(IconHostTest, ProgressGoesToTheLineAndTheEndBringsTheTitleBack) {
    host.ShowProgress(42.5f);
    // Halves go up here: 42.5 shows as 43%.
    EXPECT_EQ(surface.texts.back(), "43% : ");
    host.EndProgress();
    EXPECT_EQ(line.Percent(), 0);
    const std::vector<std::string> expected = {"repaint", "title:Tag Cleaner"};
    EXPECT_EQ(view.calls, expected);
}

TEST_F(IconHostTest, ProgressIsDrawnOnlyWhenWhatIsShownChanges) {
    for (const float percent : {42.5f, 42.6f, 42.7f, 43.4f, 43.6f, 100.0f, 1.0f}) {
        host.ShowProgress(percent);
    }
    // On 423 pixels 42.5 and 42.6 both end the band at 180 and show 43%: the
    // second is not drawn. 42.7 and 43.4 move the band (181, 184), 43.6 the text.
    const std::vector<std::string> expected = {
        "43% : ", "43% : ", "43% : ", "44% : ", "100% : ", "", "1% : "};
    // Reaching 100 writes two texts, the percentage and then an empty one, and the fall to 1
    // counts as a change like any other.
    EXPECT_EQ(surface.texts, expected);
}

TEST_F(IconHostTest, AfterTheWindowClosedProgressIsDropped) {
    // With no line, both calls below must leave the surface alone.
    host.SetProgressLine(nullptr);
    host.ShowProgress(50);
    host.EndProgress();
    EXPECT_TRUE(surface.texts.empty());
}

// A run cleans with the tags that the boxes show, even when they reached the
// boxes without a keystroke after the previous run.
TEST_F(IconHostTest, RunAfterTheLeaveRuleCleansWithTheTagsShown) {
    testing::TempFolder folder;
    const std::string file = folder.File("page.htm");
    EngineState state;
    NoCommands commands;
    IconPresenter presenter(view, state, commands);
    testing::RecordingMessages messages;
    const CleaningContext context{state, host, SystemFileSystem(), messages};

    testing::WriteBytes(file, "<img src=\"a/b.gif\"><a href=\"x/y.htm\">t</a>\r\n");
    view.tag1 = "<IMG";
    // 8 is a backspace, which the filter lets through and counts as a change of the tags.
    presenter.FilterTagKey(TagBox::Tag1, 8);  // a keystroke, then the first run
    ASSERT_TRUE(CleanFile(file, context));

    // Only the leave rule writes the boxes: its own writes mark the change.
    view.tag1 = "<A>junk";
    presenter.OnTag1Leave();
    ASSERT_EQ(view.tag2, "HREF=");
    ASSERT_TRUE(CleanFile(file, context));
    // The first run shortened src, the second href: with the old tags still in use, x/y.htm would
    // remain.
    EXPECT_EQ(testing::ReadBytes(file), "<img src=\"b.gif\"><a href=\"y.htm\">t</a>\r\n");
}

}  // namespace
}  // namespace tagclean
