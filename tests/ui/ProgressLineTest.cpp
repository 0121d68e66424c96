/*
 * Checks the progress line along a window's bottom edge against a surface that records drawing
 * calls as text and answers with fixed handles. A test can thus compare one list for both the
 * content and the order of the calls. Start brings a line to its state after Initialize and
 * empties the list, so what follows holds just the calls under test. The two free functions for
 * the band's end and the text are checked apart, because they round halves differently.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ui/ProgressLine.h"

namespace tagclean {
namespace {

// The handles differ from one another, so a number in a recorded call names its object. The lists
// show them in decimal: 0x10 is 16, 0x20 is 32, 0x30 is 48, 0x31 is 49, 0x40 is 64 and 0x41 is 65.
constexpr SurfaceHandle kWindow = 0x10;
constexpr SurfaceHandle kOwnDc = 0x20;
constexpr SurfaceHandle kFetchedDc = 0x21;
constexpr SurfaceHandle kPen = 0x30;
constexpr SurfaceHandle kBrush = 0x31;
constexpr SurfaceHandle kStockPen = 0x40;
constexpr SurfaceHandle kStockBrush = 0x41;

// Records each call as a short line; the window text is kept as a window would.
class RecordingSurface final : public ProgressSurface {
  public:
    std::vector<std::string> calls;
    std::string windowText;
    ClientRect client{0, 0, 423, 97};
    // A test sets this to 0 to play a window that gives no context.
    SurfaceHandle dcToGive = kFetchedDc;

    SurfaceHandle GetDC(SurfaceHandle) override {
        calls.push_back("GetDC");
        return dcToGive;
    }
    void ReleaseDC(SurfaceHandle window, SurfaceHandle dc) override {
        calls.push_back("ReleaseDC " + std::to_string(window) + " " + std::to_string(dc));
    }
    SurfaceHandle CreatePen(std::int32_t width, Colour colour) override {
        calls.push_back("CreatePen " + std::to_string(width) + " " + std::to_string(colour));
        return kPen;
    }
    SurfaceHandle CreateSolidBrush(Colour colour) override {
        calls.push_back("CreateSolidBrush " + std::to_string(colour));
        return kBrush;
    }
    // Returns the object that was selected before, as GDI does. Selecting the pen gives the stock
    // pen, which the line must keep to put it back at its end; putting a stock object back returns
    // the line's own.
    SurfaceHandle SelectObject(SurfaceHandle, SurfaceHandle object) override {
        calls.push_back("Select " + std::to_string(object));
        if (object == kPen) return kStockPen;
        if (object == kBrush) return kStockBrush;
        return object == kStockPen ? kPen : kBrush;
    }
    void DeleteObject(SurfaceHandle object) override {
        calls.push_back("Delete " + std::to_string(object));
    }
    void Rectangle(SurfaceHandle, std::int32_t left, std::int32_t top, std::int32_t right,
                   std::int32_t bottom) override {
        calls.push_back("Rectangle " + std::to_string(left) + " " + std::to_string(top) + " " +
                        std::to_string(right) + " " + std::to_string(bottom));
    }
    void SetWindowTextA(SurfaceHandle, const std::string& text) override {
        calls.push_back("Text " + text);
        windowText = text;
    }
    // Copies at most capacity - 1 characters and closes them with a NUL that the result does not
    // count, so capacity must be at least 1. Reading the text or the client area adds nothing to
    // the list.
    int GetWindowTextA(SurfaceHandle, char* buffer, int capacity) override {
        const std::string copied = windowText.substr(0, static_cast<std::size_t>(capacity - 1));
        copied.copy(buffer, copied.size());
        buffer[copied.size()] = '\0';
        return static_cast<int>(copied.size());
    }
    ClientRect GetClientRect(SurfaceHandle) override { return client; }
    void SendPaint(SurfaceHandle, SurfaceHandle dc) override {
        calls.push_back("Paint " + std::to_string(dc));
    }
};

// A line set up as the main window sets up its own.
class ProgressLineTest : public ::testing::Test {
  protected:
    void Start(SurfaceHandle dc = kOwnDc) {
        // A line from an earlier Start is destroyed here, and the calls it makes while ending go
        // with the clear below.
        line.emplace(surface);
        line->hWndTarget = kWindow;
        line->hDCTarget = dc;
        // Colour and height must be set before Initialize, which makes the pen and brush from
        // them.
        line->ColorFrame = Rgb(255, 0, 0);
        line->HeightFrame = 5;
        ASSERT_TRUE(line->Initialize());
        surface.calls.clear();
    }

    // Declared before the line so that it is destroyed after it: the line's destructor still calls
    // the surface.
    RecordingSurface surface;
    std::optional<ProgressLine> line;
};

// An exact half goes to the even neighbour, so 42.5 falls to 42 while 43.5 rises to 44.
TEST(BandRightEdge, RoundsHalvesToTheEvenPixel) {
    EXPECT_EQ(BandRightEdge(423, 0), 0);
    EXPECT_EQ(BandRightEdge(423, 100), 423);
    EXPECT_EQ(BandRightEdge(100, 42.5f), 42);  // 42.5 goes to even 42
    EXPECT_EQ(BandRightEdge(100, 43.5f), 44);
    EXPECT_EQ(BandRightEdge(423, 50), 212);  // 211.5
    EXPECT_EQ(BandRightEdge(423, 10), 42);   // 42.3
}

// The same 42.5 that ends the band at pixel 42 of 100 reads 43% here. The separator stays even
// when the title is empty.
TEST(ProgressText, RoundsHalvesAwayFromZero) {
    EXPECT_EQ(ProgressText(42.5f, ""), "43% : ");
    EXPECT_EQ(ProgressText(41.5f, "Tag Cleaner"), "42% : Tag Cleaner");
    EXPECT_EQ(ProgressText(0.4f, ""), "0% : ");
    EXPECT_EQ(ProgressText(99.5f, ""), "100% : ");
}

TEST_F(ProgressLineTest, InitializeSelectsThePenAndBrushAndReadsTheTitle) {
    surface.windowText = "Before";
    line.emplace(surface);
    line->hWndTarget = kWindow;
    line->HeightFrame = 5;
    line->ColorFrame = Rgb(255, 0, 0);
    EXPECT_TRUE(line->Initialize());
    // Red sits in the lowest byte of a colour, so Rgb(255, 0, 0) is recorded as 255. GetDC appears
    // because this test sets no context of its own.
    const std::vector<std::string> expected = {"GetDC", "CreatePen 5 255", "CreateSolidBrush 255",
                                               "Select 48", "Select 49"};
    EXPECT_EQ(surface.calls, expected);
    EXPECT_EQ(line->Title, "Before");
}

TEST_F(ProgressLineTest, TitleKeepsAtMost249Characters) {
    // Must be set before Start, since Initialize is what reads the title.
    surface.windowText = std::string(300, 'x');
    Start();
    EXPECT_EQ(line->Title, std::string(249, 'x'));
}

TEST_F(ProgressLineTest, DrawShowsTheBandAndThePercentage) {
    line.reset();
    surface.windowText = "";
    Start();
    line->SetPercent(42.5f);
    line->Draw();
    // The band stands on the client's bottom edge, 97, and reaches up by the frame height: 97 - 5
    // = 92. Nothing follows the colon because the title was read as empty.
    const std::vector<std::string> expected = {"Rectangle 0 97 180 92", "Text 43% : "};
    EXPECT_EQ(surface.calls, expected);  // 423 / 100 * 42.5 = 179.775
}

TEST_F(ProgressLineTest, DrawAtZeroDrawsNothingWideAndLeavesTheText) {
    Start();
    surface.windowText = "Tag Cleaner";
    line->Draw();
    // The rectangle is still requested, with left and right both 0, but there is no text entry, so
    // the caption stays.
    const std::vector<std::string> expected = {"Rectangle 0 97 0 92"};
    EXPECT_EQ(surface.calls, expected);
    EXPECT_EQ(surface.windowText, "Tag Cleaner");
}

TEST_F(ProgressLineTest, DrawAtHundredFillsThenGoesBackToIdle) {
    Start();
    line->SetPercent(100);
    line->Draw();
    // After the full band and its text the line asks the window to paint itself through the
    // context and writes the title back, which is empty here. The percentage is then 0, ready for
    // another run.
    const std::vector<std::string> expected = {"Rectangle 0 97 423 92", "Text 100% : ", "Paint 32",
                                               "Text "};
    EXPECT_EQ(surface.calls, expected);
    EXPECT_EQ(line->Percent(), 0);
}

// Both values must match the last draw. For 42.6 the band ends at 180.198, so 180; for 42.4 it
// ends at 179.352, so 179. At 43.5 the band moves to 184 and the text to 44%.
TEST_F(ProgressLineTest, AlreadyShowsComparesTheBandsEndAndTheWholePercentage) {
    Start();
    EXPECT_FALSE(line->AlreadyShows(10));  // nothing drawn yet
    line->SetPercent(42.5f);
    line->Draw();
    EXPECT_TRUE(line->AlreadyShows(42.6f));   // 180 px, 43%
    EXPECT_FALSE(line->AlreadyShows(42.4f));  // 179 px
    EXPECT_FALSE(line->AlreadyShows(43.5f));  // 44%
    EXPECT_FALSE(line->AlreadyShows(0));
    EXPECT_FALSE(line->AlreadyShows(100));
}

TEST_F(ProgressLineTest, SettingZeroRepaintsAndRestoresTheTitleEvenWhenNothingWasDrawn) {
    Start();
    // Set by hand after Start, so the restored text must come from this field and not from the
    // window.
    line->Title = "Tag Cleaner";
    // The setter itself repaints and restores the text; no Draw is needed.
    line->SetPercent(0);
    const std::vector<std::string> expected = {"Paint 32", "Text Tag Cleaner"};
    EXPECT_EQ(surface.calls, expected);
}

TEST_F(ProgressLineTest, FillCorrectSizeRedrawsOnlyWhileShowingProgress) {
    Start();
    surface.client = {0, 0, 200, 50};
    line->FillCorrectSize();
    EXPECT_TRUE(surface.calls.empty());

    line->SetPercent(50);
    line->FillCorrectSize();
    // The new size counts: 200 / 100 * 50 = 100 for the right edge, and 50 - 5 = 45 for the top.
    // The paint comes before the band, and the text is not written again.
    const std::vector<std::string> expected = {"Paint 32", "Rectangle 0 50 100 45"};
    EXPECT_EQ(surface.calls, expected);
}

TEST_F(ProgressLineTest, MinimisedWindowGivesAnEmptyBandUntilRestored) {
    Start();
    line->SetPercent(50);
    surface.client = {};
    line->FillCorrectSize();
    surface.calls.clear();
    line->Draw();
    // With an empty client area the bottom is 0 and the top 0 - 5 = -5, while the width stays 0.
    EXPECT_EQ(surface.calls.front(), "Rectangle 0 0 0 -5");
}

TEST_F(ProgressLineTest, EndOfLifeRestoresDeletesAndReleasesInOrder) {
    Start();
    line.reset();
    // The stock objects go back first, because GDI objects must not be deleted while selected. The
    // context goes last, as the selections need it.
    const std::vector<std::string> expected = {"Select 64", "Select 65", "Delete 48", "Delete 49",
                                               "ReleaseDC 16 32"};
    EXPECT_EQ(surface.calls, expected);
}

TEST_F(ProgressLineTest, WithoutAWindowNothingIsCreatedOrDrawn) {
    line.emplace(surface);
    // Without a window handle not even GetDC is tried, and the later calls must cope with the
    // failed start.
    EXPECT_FALSE(line->Initialize());
    line->SetPercent(50);
    line->Draw();
    line->FillCorrectSize();
    line.reset();
    EXPECT_TRUE(surface.calls.empty());
}

TEST_F(ProgressLineTest, WithoutAContextNothingIsCreatedOrDrawn) {
    surface.dcToGive = 0;
    line.emplace(surface);
    line->hWndTarget = kWindow;
    EXPECT_FALSE(line->Initialize());
    line->Draw();
    line.reset();
    // The failed attempt is the sole entry: a context that was never given is not released either.
    const std::vector<std::string> expected = {"GetDC"};
    EXPECT_EQ(surface.calls, expected);
}

}  // namespace
}  // namespace tagclean
