#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "ui/FakeIconView.h"
#include "ui/WindowBand.h"

namespace tagclean {
namespace {

using testing::FakeIconView;

// A surface that keeps the window texts, the band's right ends and the repaints.
class BandSurface final : public ProgressSurface {
  public:
    std::vector<std::string> texts;
    std::vector<std::int32_t> edges;
    int paints = 0;
    SurfaceHandle GetDC(SurfaceHandle) override { return 1; }
    void ReleaseDC(SurfaceHandle, SurfaceHandle) override {}
    SurfaceHandle CreatePen(std::int32_t, Colour) override { return 2; }
    SurfaceHandle CreateSolidBrush(Colour) override { return 3; }
    SurfaceHandle SelectObject(SurfaceHandle, SurfaceHandle) override { return 4; }
    void DeleteObject(SurfaceHandle) override {}
    void Rectangle(SurfaceHandle, std::int32_t, std::int32_t, std::int32_t right,
                   std::int32_t) override {
        edges.push_back(right);
    }
    void SetWindowTextA(SurfaceHandle, const std::string& text) override { texts.push_back(text); }
    int GetWindowTextA(SurfaceHandle, char*, int) override { return 0; }
    ClientRect GetClientRect(SurfaceHandle) override { return {0, 0, 423, 97}; }
    void SendPaint(SurfaceHandle, SurfaceHandle) override { ++paints; }
};

// The window's band on a surface of its own.
struct Band {
    Band() {
        line.hWndTarget = 7;
        line.HeightFrame = 5;
        line.Initialize();
    }
    FakeIconView view;
    BandSurface surface;
    ProgressLine line{surface};
    WindowBand band{view, &line};
};

class WindowBandTest : public ::testing::Test, protected Band {};

TEST_F(WindowBandTest, ProgressGoesToTheLineAndTheEndBringsTheTitleBack) {
    band.ShowPercent(42.5f);
    EXPECT_EQ(surface.texts.back(), "43% : ");
    band.End();
    EXPECT_EQ(line.Percent(), 0);
    const std::vector<std::string> expected = {"repaint", "title:Tag Cleaner"};
    EXPECT_EQ(view.calls, expected);
}

TEST_F(WindowBandTest, ProgressIsDrawnOnlyWhenWhatIsShownChanges) {
    for (const float percent : {42.5f, 42.6f, 42.7f, 43.4f, 43.6f, 100.0f, 1.0f}) {
        band.ShowPercent(percent);
    }
    // On 423 pixels 42.5 and 42.6 both end the band at 180 and show 43%: the
    // second is not drawn. 42.7 and 43.4 move the band (181, 184), 43.6 the text.
    const std::vector<std::string> expected = {
        "43% : ", "43% : ", "43% : ", "44% : ", "100% : ", "", "1% : "};
    EXPECT_EQ(surface.texts, expected);
}

TEST_F(WindowBandTest, AfterTheWindowClosedProgressIsDropped) {
    band.SetProgressLine(nullptr);
    band.ShowPercent(50);
    EXPECT_EQ(band.ShowBytes(10, 100), std::numeric_limits<std::uint64_t>::max());
    band.End();
    EXPECT_TRUE(surface.texts.empty());
}

// Told only the counts it asks for, the band draws exactly what it drew when
// it was given the percent of every line: pages of lines of one length, of
// many sizes, and one that grew while it was read.
TEST(WindowBand, BytesAskedForDrawWhatEveryLineDrew) {
    const struct {
        std::uint64_t size;
        std::uint64_t line;
        std::uint64_t read;  // the bytes read in all, past `size` for a page that grew
    } pages[] = {{10, 3, 10},
                 {1000, 1, 1000},
                 {100000, 37, 100000},
                 {5000000, 4096, 5000000},
                 {777, 5, 900}};
    for (const auto& page : pages) {
        SCOPED_TRACE(std::to_string(page.size) + " bytes in lines of " + std::to_string(page.line));
        Band everyLine;
        Band asked;
        std::uint64_t next = 0;
        for (std::uint64_t done = page.line;; done += page.line) {
            done = std::min(done, page.read);
            everyLine.band.ShowPercent(PercentOfBytes(done, page.size));
            if (done >= next) next = asked.band.ShowBytes(done, page.size);
            ASSERT_GT(next, done);
            if (done == page.read) break;
        }
        EXPECT_EQ(asked.surface.texts, everyLine.surface.texts);
        EXPECT_EQ(asked.surface.edges, everyLine.surface.edges);
        EXPECT_EQ(asked.surface.paints, everyLine.surface.paints);
    }
}

}  // namespace
}  // namespace tagclean
