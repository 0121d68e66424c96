/*
 * Declares the Win32 side of the progress line's drawing interface; it has no fields, so one
 * object can serve several windows and contexts.
 */
#pragma once

#include "ui/ProgressSurface.h"

namespace tagclean {

// The progress line's calls, each made as the one Win32 call of its name.
class GdiProgressSurface final : public ProgressSurface {
  public:
    // A context from here goes back through ReleaseDC with the same window.
    SurfaceHandle GetDC(SurfaceHandle window) override;
    void ReleaseDC(SurfaceHandle window, SurfaceHandle dc) override;
    SurfaceHandle CreatePen(std::int32_t width, Colour colour) override;
    SurfaceHandle CreateSolidBrush(Colour colour) override;
    SurfaceHandle SelectObject(SurfaceHandle dc, SurfaceHandle object) override;
    // A pen or brush must be selected out of its context first.
    void DeleteObject(SurfaceHandle object) override;
    void Rectangle(SurfaceHandle dc, std::int32_t left, std::int32_t top, std::int32_t right,
                   std::int32_t bottom) override;
    void SetWindowTextA(SurfaceHandle window, const std::string& text) override;
    int GetWindowTextA(SurfaceHandle window, char* buffer, int capacity) override;
    ClientRect GetClientRect(SurfaceHandle window) override;
    void SendPaint(SurfaceHandle window, SurfaceHandle dc) override;
};

}  // namespace tagclean
