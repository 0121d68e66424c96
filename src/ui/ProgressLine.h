#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ui/ProgressSurface.h"

namespace tagclean {

// The right end of the band: the client width's share of `percent`, rounded
// to the nearest pixel with halves to the even neighbour.
std::int32_t BandRightEdge(std::int32_t clientWidth, float percent);

// The share of a page that `done` of its `size` bytes are, 0 to 100: the
// percent a run shows before each line. 100 once `done` reaches `size`, also
// for a page that grew while it was read (and so for an empty one).
float PercentOfBytes(std::uint64_t done, std::uint64_t size);

// The window text during a run: the percentage rounded to a whole number
// (halves away from zero), a percent sign, " : " and the title.
std::string ProgressText(float percent, const std::string& title);

// A thin band along the bottom of a window's client area that shows how far
// a run has got, with the percentage in the window's text.
//
// Set the properties, call Initialize once, then SetPercent and Draw for each
// step. The pen and brush are made once and stay selected until the object
// ends, so that each step costs one Rectangle and one window text.
class ProgressLine {
  public:
    explicit ProgressLine(ProgressSurface& surface);
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    SurfaceHandle hWndTarget = 0;
    // A context the owner supplies; 0 lets Initialize get the window's own.
    SurfaceHandle hDCTarget = 0;
    std::int32_t HeightFrame = 0;
    Colour ColorFrame = 0;
    // The text after the percentage; Initialize fills it with the window's text.
    std::string Title;

    float Percent() const { return percent_; }
    // 0 asks the window to repaint and puts the title back as its text.
    void SetPercent(float percent);

    // True when the object has a window and a drawing context; on false it
    // has created nothing, and Draw and FillCorrectSize do nothing.
    bool Initialize();
    // Takes the window's new client size into account.
    void FillCorrectSize();
    // Draws the band for Percent and shows it in the window text; at 100 or
    // more the line goes back to idle.
    void Draw();
    // True when drawing `percent` would show exactly what the last Draw shows:
    // the same band's end and the same whole percentage.
    bool AlreadyShows(float percent) const;
    // The fewest bytes of `size`, more than `done`, whose PercentOfBytes the
    // line would not already show: a run need not tell it of fewer.
    std::uint64_t NextBytesShown(std::uint64_t done, std::uint64_t size) const;

  private:
    // The drawing context with the line's pen and brush selected into it.
    // Ending it selects the displaced objects back, deletes the pen and the
    // brush, and releases the context.
    class Tools {
      public:
        Tools(ProgressSurface& surface, SurfaceHandle window, SurfaceHandle dc, std::int32_t width,
              Colour colour);
        ~Tools();
        Tools(const Tools&) = delete;
        Tools& operator=(const Tools&) = delete;

        SurfaceHandle Window() const { return window_; }
        SurfaceHandle Dc() const { return dc_; }

      private:
        ProgressSurface& surface_;
        SurfaceHandle window_;
        SurfaceHandle dc_;
        SurfaceHandle pen_;
        SurfaceHandle brush_;
        SurfaceHandle previousPen_;
        SurfaceHandle previousBrush_;
    };

    void ReadGeometry(SurfaceHandle window);
    void DrawBand(std::int32_t rightEdge);
    void BackToIdle();

    ProgressSurface& surface_;
    float percent_ = 0;
    std::optional<Tools> tools_;
    std::int32_t bandBottom_ = 0;
    std::int32_t bandTop_ = 0;
    std::int32_t clientWidth_ = 0;
};

}  // namespace tagclean
