/*
 * Passes each drawing call straight to Windows, turning the interface's plain handle values into
 * Windows handle types on the way in and back on the way out. It keeps no state and frees nothing
 * by itself: what GetDC or a Create call hands out stays the caller's to give back.
 */
#include "ui/win32/GdiProgressSurface.h"

#include <windows.h>

namespace tagclean {
namespace {

// The line's handles and colours are the system's, unconverted.
static_assert(sizeof(SurfaceHandle) >= sizeof(HANDLE));
// Both put red in the lowest byte: these three give 0x563412.
static_assert(Rgb(0x12, 0x34, 0x56) == RGB(0x12, 0x34, 0x56));
static_assert(sizeof(Colour) == sizeof(COLORREF));

HWND Window(SurfaceHandle handle) { return reinterpret_cast<HWND>(handle); }
HDC Dc(SurfaceHandle handle) { return reinterpret_cast<HDC>(handle); }
HGDIOBJ Object(SurfaceHandle handle) { return reinterpret_cast<HGDIOBJ>(handle); }
// A null handle becomes 0, which is how a failed call shows.
template <class Handle>
SurfaceHandle Kept(Handle handle) {
    return reinterpret_cast<SurfaceHandle>(handle);
}

}  // namespace

SurfaceHandle GdiProgressSurface::GetDC(SurfaceHandle window) {
    return Kept(::GetDC(Window(window)));
}

void GdiProgressSurface::ReleaseDC(SurfaceHandle window, SurfaceHandle dc) {
    ::ReleaseDC(Window(window), Dc(dc));
}

SurfaceHandle GdiProgressSurface::CreatePen(std::int32_t width, Colour colour) {
    return Kept(::CreatePen(PS_SOLID, width, colour));
}

SurfaceHandle GdiProgressSurface::CreateSolidBrush(Colour colour) {
    return Kept(::CreateSolidBrush(colour));
}

// Returns the object selected before, which the caller needs to put back later.
SurfaceHandle GdiProgressSurface::SelectObject(SurfaceHandle dc, SurfaceHandle object) {
    return Kept(::SelectObject(Dc(dc), Object(object)));
}

void GdiProgressSurface::DeleteObject(SurfaceHandle object) { ::DeleteObject(Object(object)); }

void GdiProgressSurface::Rectangle(SurfaceHandle dc, std::int32_t left, std::int32_t top,
                                   std::int32_t right, std::int32_t bottom) {
    ::Rectangle(Dc(dc), left, top, right, bottom);
}

void GdiProgressSurface::SetWindowTextA(SurfaceHandle window, const std::string& text) {
    ::SetWindowTextA(Window(window), text.c_str());
}

// The count returned leaves out the closing null.
int GdiProgressSurface::GetWindowTextA(SurfaceHandle window, char* buffer, int capacity) {
    return ::GetWindowTextA(Window(window), buffer, capacity);
}

ClientRect GdiProgressSurface::GetClientRect(SurfaceHandle window) {
    RECT rect{};
    ::GetClientRect(Window(window), &rect);
    return {rect.left, rect.top, rect.right, rect.bottom};
}

// Sent, not posted: the window has handled the message on return.
void GdiProgressSurface::SendPaint(SurfaceHandle window, SurfaceHandle dc) {
    ::SendMessageA(Window(window), WM_PAINT, static_cast<WPARAM>(dc), 0);
}

}  // namespace tagclean
