#pragma once

#include <cstdint>
#include <string>

namespace tagclean {

// A window or GDI handle as the progress line keeps it; 0 is none.
using SurfaceHandle = std::uintptr_t;

// A colour with red in the low byte, then green, then blue (a COLORREF).
using Colour = std::uint32_t;

constexpr Colour Rgb(unsigned red, unsigned green, unsigned blue) {
    return static_cast<Colour>(red | (green << 8) | (blue << 16));
}

struct ClientRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
};

// The window and GDI calls that the progress line makes, one call each.
// Results are passed back unexamined.
class ProgressSurface {
  public:
    virtual ~ProgressSurface() = default;
    virtual SurfaceHandle GetDC(SurfaceHandle window) = 0;
    virtual void ReleaseDC(SurfaceHandle window, SurfaceHandle dc) = 0;
    // A solid pen.
    virtual SurfaceHandle CreatePen(std::int32_t width, Colour colour) = 0;
    virtual SurfaceHandle CreateSolidBrush(Colour colour) = 0;
    // Answers the object that the new one displaced.
    virtual SurfaceHandle SelectObject(SurfaceHandle dc, SurfaceHandle object) = 0;
    virtual void DeleteObject(SurfaceHandle object) = 0;
    virtual void Rectangle(SurfaceHandle dc, std::int32_t left, std::int32_t top,
                           std::int32_t right, std::int32_t bottom) = 0;
    virtual void SetWindowTextA(SurfaceHandle window, const std::string& text) = 0;
    // Copies at most `capacity` - 1 characters and a NUL; answers the count copied.
    virtual int GetWindowTextA(SurfaceHandle window, char* buffer, int capacity) = 0;
    virtual ClientRect GetClientRect(SurfaceHandle window) = 0;
    // Sends WM_PAINT with the drawing context as wParam.
    virtual void SendPaint(SurfaceHandle window, SurfaceHandle dc) = 0;
};

}  // namespace tagclean
