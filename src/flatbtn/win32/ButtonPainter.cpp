#include "flatbtn/win32/ButtonPainter.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "flatbtn/GreyedPicture.h"
#include "platform/win32/Handles.h"

namespace tagclean::flatbtn {
namespace {

constexpr COLORREF kTransparentColour = RGB(255, 0, 255);
// The greyed copy keeps the pixels that the blit leaves transparent.
static_assert(kTransparentPixel ==
              (static_cast<std::uint32_t>(GetRValue(kTransparentColour)) << 16 |
               static_cast<std::uint32_t>(GetGValue(kTransparentColour)) << 8 |
               GetBValue(kTransparentColour)));

void DrawButtonEdge(HDC dc, RECT rect, ButtonStyle style, Edge edge) {
    if (edge == Edge::None) return;
    // A text button has the full two-pixel edge of a push button; a flat one
    // the thin edge of a toolbar button.
    const bool text = style == ButtonStyle::Text;
    const UINT raised = text ? EDGE_RAISED : BDR_RAISEDINNER;
    const UINT sunken = text ? EDGE_SUNKEN : BDR_SUNKENOUTER;
    ::DrawEdge(dc, &rect, edge == Edge::Raised ? raised : sunken, BF_RECT);
}

void DrawCaption(HDC dc, RECT rect, const ButtonFace& face) {
    const HFONT font =
        face.Font != nullptr ? face.Font : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    const SelectedObject selected(dc, font);
    if (face.Look.Greyed) ::SetTextColor(dc, ::GetSysColor(COLOR_GRAYTEXT));
    ::SetBkMode(dc, TRANSPARENT);
    ::OffsetRect(&rect, face.Look.ContentOffset, face.Look.ContentOffset);
    ::DrawTextA(dc, face.Caption->c_str(), static_cast<int>(face.Caption->size()), &rect,
                DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

// A 32-bit top-down copy of `picture` with its pixels greyed; empty when the
// picture cannot be read.
UniqueBitmap GreyedCopy(HDC dc, HBITMAP picture, const BITMAP& size) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = size.bmWidth;
    // A negative height asks for rows from the top down, in both the read and the new bitmap.
    info.bmiHeader.biHeight = -size.bmHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    // One element per pixel is enough: rows of 32-bit pixels need no padding. A 16 by 16 picture
    // takes 256 elements.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.bmWidth) *
                                      static_cast<std::size_t>(size.bmHeight));
    const auto lines = static_cast<UINT>(size.bmHeight);
    // GetDIBits needs a bitmap that is not selected into a device context, so this runs before
    // DrawPicture selects anything.
    if (::GetDIBits(dc, picture, 0, lines, pixels.data(), &info, DIB_RGB_COLORS) == 0) {
        return UniqueBitmap();
    }
    GreyOut(std::span<std::uint32_t>(pixels));
    void* bits = nullptr;
    UniqueBitmap copy(::CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    // The same header describes both buffers, so the pixels can be copied straight across. The
    // bitmap owns the memory behind `bits`, which is not freed separately.
    if (copy) std::copy(pixels.begin(), pixels.end(), static_cast<std::uint32_t*>(bits));
    return copy;
}

void DrawPicture(HDC dc, const RECT& rect, const ButtonFace& face) {
    BITMAP size{};
    if (::GetObjectA(face.Picture, sizeof(size), &size) == 0) return;
    UniqueBitmap greyed;
    if (face.Look.Greyed) {
        greyed = GreyedCopy(dc, face.Picture, size);
        if (!greyed) return;
    }
    const UniqueMemoryDc source(::CreateCompatibleDC(dc));
    if (!source) return;
    const SelectedObject selected(source.get(), greyed ? greyed.get() : face.Picture);
    const int left =
        rect.left + (rect.right - rect.left - size.bmWidth) / 2 + face.Look.ContentOffset;
    const int top =
        rect.top + (rect.bottom - rect.top - size.bmHeight) / 2 + face.Look.ContentOffset;
    ::TransparentBlt(dc, left, top, size.bmWidth, size.bmHeight, source.get(), 0, 0, size.bmWidth,
                     size.bmHeight, kTransparentColour);
}

}  // namespace

void PaintButton(HDC dc, const RECT& rect, const ButtonFace& face) {
    ::FillRect(dc, &rect, face.Background);
    if (face.Content == Content::Picture) {
        DrawPicture(dc, rect, face);
    } else {
        DrawCaption(dc, rect, face);
    }
    DrawButtonEdge(dc, rect, face.Style, face.Look.Edge);
    if (face.ShowFocus) {
        RECT focus = rect;
        ::InflateRect(&focus, -3, -3);
        ::DrawFocusRect(dc, &focus);
    }
}

}  // namespace tagclean::flatbtn
