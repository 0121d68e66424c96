#include "ui/ProgressLine.h"

#include <cmath>

#include "ui/Rounding.h"

namespace tagclean {
namespace {

constexpr int kTitleCapacity = 250;
constexpr std::int32_t kBandLeft = 0;

}  // namespace

std::int32_t BandRightEdge(std::int32_t clientWidth, float percent) {
    // A width of 250 at 33 percent gives 82.5, which rounds to 82.
    const double edge = static_cast<double>(clientWidth) / 100.0 * static_cast<double>(percent);
    return static_cast<std::int32_t>(RoundHalfToEven(edge));
}

float PercentOfBytes(std::uint64_t done, std::uint64_t size) {
    // Past the end would go beyond 100, or divide by 0.
    if (done >= size) return 100.0f;
    return static_cast<float>(static_cast<double>(done) * 100.0 / static_cast<double>(size));
}

std::string ProgressText(float percent, const std::string& title) {
    return std::to_string(std::lround(static_cast<double>(percent))) + "% : " + title;
}

ProgressLine::Tools::Tools(ProgressSurface& surface, SurfaceHandle window, SurfaceHandle dc,
                           std::int32_t width, Colour colour)
    : surface_(surface),
      window_(window),
      dc_(dc),
      pen_(surface.CreatePen(width, colour)),
      brush_(surface.CreateSolidBrush(colour)),
      previousPen_(surface.SelectObject(dc, pen_)),
      previousBrush_(surface.SelectObject(dc, brush_)) {}

ProgressLine::Tools::~Tools() {
    // The displaced objects go back first, because GDI must not delete a pen or brush that is
    // still selected into a context.
    surface_.SelectObject(dc_, previousPen_);
    surface_.SelectObject(dc_, previousBrush_);
    surface_.DeleteObject(pen_);
    surface_.DeleteObject(brush_);
    surface_.ReleaseDC(window_, dc_);
}

ProgressLine::ProgressLine(ProgressSurface& surface) : surface_(surface) {}

ProgressLine::~ProgressLine() {
    percent_ = 0;
    tools_.reset();
    hWndTarget = 0;
    hDCTarget = 0;
}

void ProgressLine::SetPercent(float percent) {
    percent_ = percent;
    if (percent == 0) BackToIdle();
}

bool ProgressLine::Initialize() {
    // A repeated call gives up the old tools before taking new ones, and a failed one leaves none
    // behind.
    tools_.reset();
    if (hWndTarget == 0) return false;
    const SurfaceHandle dc = hDCTarget != 0 ? hDCTarget : surface_.GetDC(hWndTarget);
    // Without a context there is nothing to draw on: create no pen or brush
    // that nothing would ever select out and delete again.
    if (dc == 0) return false;
    tools_.emplace(surface_, hWndTarget, dc, HeightFrame, ColorFrame);

    char buffer[kTitleCapacity] = {};
    // The NUL takes one place, so Title keeps at most 249 characters.
    const int count = surface_.GetWindowTextA(hWndTarget, buffer, kTitleCapacity);
    Title = count > 0 ? std::string(buffer, static_cast<std::size_t>(count)) : std::string();
    ReadGeometry(hWndTarget);
    return true;
}

void ProgressLine::FillCorrectSize() {
    if (!tools_) return;
    ReadGeometry(tools_->Window());
    if (percent_ > 0) {
        const std::int32_t edge = BandRightEdge(clientWidth_, percent_);
        // The window paints first, so that the band lands on top of what it drew.
        surface_.SendPaint(tools_->Window(), tools_->Dc());
        DrawBand(edge);
    }
}

void ProgressLine::Draw() {
    if (!tools_) return;
    DrawBand(BandRightEdge(clientWidth_, percent_));
    if (percent_ == 0) return;
    surface_.SetWindowTextA(tools_->Window(), ProgressText(percent_, Title));
    if (percent_ >= 100) {
        // With 0 stored, AlreadyShows answers false and the next step is drawn.
        percent_ = 0;
        BackToIdle();
    }
}

// At 100 or more the answer is false, since that Draw must run to return the line to idle. At
// width 200, 50.1 and 50.2 both end at pixel 100 and read 50%, so the second can be skipped.
bool ProgressLine::AlreadyShows(float percent) const {
    return tools_ && percent_ > 0 && percent > 0 && percent < 100 &&
           BandRightEdge(clientWidth_, percent) == BandRightEdge(clientWidth_, percent_) &&
           std::lround(static_cast<double>(percent)) == std::lround(static_cast<double>(percent_));
}

std::uint64_t ProgressLine::NextBytesShown(std::uint64_t done, std::uint64_t size) const {
    // What is shown only grows with the bytes done: the first count shown
    // otherwise is found by halving, between one that shows the same and
    // the page's end, which never does.
    if (done >= size || !AlreadyShows(PercentOfBytes(done, size))) return done + 1;
    std::uint64_t same = done;
    std::uint64_t other = size;
    while (other - same > 1) {
        const std::uint64_t middle = same + (other - same) / 2;
        (AlreadyShows(PercentOfBytes(middle, size)) ? same : other) = middle;
    }
    return other;
}

void ProgressLine::ReadGeometry(SurfaceHandle window) {
    const ClientRect rect = surface_.GetClientRect(window);
    bandBottom_ = rect.Bottom;
    bandTop_ = rect.Bottom - HeightFrame;
    clientWidth_ = rect.Right - rect.Left;
}

void ProgressLine::DrawBand(std::int32_t rightEdge) {
    // Bottom before top: Rectangle orders the corners itself.
    surface_.Rectangle(tools_->Dc(), kBandLeft, bandBottom_, rightEdge, bandTop_);
}

void ProgressLine::BackToIdle() {
    if (hWndTarget == 0) return;
    surface_.SendPaint(hWndTarget, tools_ ? tools_->Dc() : hDCTarget);
    surface_.SetWindowTextA(hWndTarget, Title);
}

}  // namespace tagclean
