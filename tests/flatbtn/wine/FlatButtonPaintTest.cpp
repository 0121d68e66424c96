/*
 * Checks what the button really draws, by having it paint into a bitmap in memory and reading
 * single pixels. The fixture makes a flat button with a small framed picture; a test then changes
 * its state by messages and takes a new Rendering. A Rendering is a snapshot, so it has to be made
 * after the messages whose effect it should show. Colours are compared as COLORREF, against the
 * parent's colour, the system's edge colours or the picture's red.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>

#include "FlatButtonLibrary.h"
#include "TestParent.h"
#include "flatbtn/GreyedPicture.h"
#include "flatbtn/win32/FlatButton.h"
#include "platform/win32/Handles.h"

namespace tagclean::flatbtn::testing {
namespace {

constexpr int kWidth = 40;
constexpr int kHeight = 30;
// The 10 x 10 picture lies centred: columns 15 to 24, rows 10 to 19. Its
// outer two pixels are magenta (transparent), the inside red.
constexpr int kPictureLeft = 15;
// Both offsets come from the sizes, (40 - 10) / 2 = 15 and (30 - 10) / 2 = 10, and have to change
// with them.
constexpr int kPictureTop = 10;
const COLORREF kRed = RGB(255, 0, 0);

// What WM_PRINTCLIENT draws, read back pixel by pixel.
class Rendering {
  public:
    explicit Rendering(HWND button) : dc_(::CreateCompatibleDC(nullptr)) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = kWidth;
        // A negative height makes the bitmap top-down, so row 0 is the top row and At can index by
        // y * kWidth + x. With 32 bits to a pixel, the rows have no padding.
        info.bmiHeader.biHeight = -kHeight;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        bitmap_.reset(::CreateDIBSection(dc_.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        pixels_ = static_cast<const std::uint32_t*>(bits);
        // The bitmap has to be selected before the button paints into the context. GDI may batch
        // its drawing, so the flush must come before the pixels are read.
        const SelectedObject selected(dc_.get(), bitmap_.get());
        ::SendMessageA(button, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc_.get()), PRF_CLIENT);
        ::GdiFlush();
    }

    COLORREF At(int x, int y) const {
        // The bitmap holds 0x00RRGGBB; a COLORREF is 0x00BBGGRR.
        const std::uint32_t pixel = pixels_[y * kWidth + x];
        // Swaps red and blue: a red pixel 0x00FF0000 becomes 0x000000FF, which equals RGB(255, 0,
        // 0).
        return ((pixel & 0xFF) << 16) | (pixel & 0xFF00) | ((pixel >> 16) & 0xFF);
    }

  private:
    UniqueMemoryDc dc_;
    UniqueBitmap bitmap_;
    // Points into the memory of bitmap_, which owns it, so it is valid only as long as that bitmap
    // lives.
    const std::uint32_t* pixels_ = nullptr;
};

UniqueBitmap FramedRedPicture() {
    const UniqueMemoryDc dc(::CreateCompatibleDC(nullptr));
    // Made to match the screen and not the memory context: a new memory context holds a monochrome
    // bitmap, and one compatible with it would lose the colours.
    UniqueBitmap picture(::CreateCompatibleBitmap(WindowDc(nullptr).get(), 10, 10));
    const SelectedObject selected(dc.get(), picture.get());
    const UniqueBrush magenta(::CreateSolidBrush(RGB(255, 0, 255)));
    const UniqueBrush red(::CreateSolidBrush(kRed));
    const RECT whole{0, 0, 10, 10};
    // FillRect leaves out the right and bottom edges, so red covers 2 to 7 in both directions and
    // leaves a frame two pixels wide.
    const RECT inside{2, 2, 8, 8};
    ::FillRect(dc.get(), &whole, magenta.get());
    ::FillRect(dc.get(), &inside, red.get());
    return picture;
}

class FlatButtonPaint : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the tests can use button_
        // without a check.
        ASSERT_TRUE(library_) << library_.Error();
        ASSERT_TRUE(library_.initialize());
        button_ = parent_.CreateButton(7, "", WS_CHILD | WS_VISIBLE, kWidth, kHeight);
        ASSERT_NE(button_, nullptr) << kNeedsDisplay << ::GetLastError();
        ASSERT_TRUE(picture_);
        Put(FLATBUTTON_DISPID_STYLE, 1);
        Put(FLATBUTTON_DISPID_PICTURE, reinterpret_cast<LPARAM>(picture_.get()));
    }

    void Put(WPARAM id, LPARAM value) const {
        // This assertion leaves only Put itself; the calling test is marked as failed but goes on.
        ASSERT_TRUE(::SendMessageA(button_, FBM_PUTPROPERTY, id, value));
    }
    void Send(UINT message, int x, int y) const {
        ::SendMessageA(button_, message, message == WM_LBUTTONDOWN ? MK_LBUTTON : 0,
                       MAKELPARAM(x, y));
    }

    // Declared first and so destroyed last, which keeps the control's code loaded until parent_ is
    // gone.
    FlatButtonLibrary library_;
    TestParent parent_;
    UniqueBitmap picture_ = FramedRedPicture();
    HWND button_ = nullptr;
};

TEST_F(FlatButtonPaint, FlatPictureAtRestHasNoEdgeAndATransparentFrame) {
    const Rendering face(button_);
    EXPECT_EQ(face.At(0, 0), kParentColour) << "face in the parent's colour, no edge";
    EXPECT_EQ(face.At(kWidth - 1, kHeight - 1), kParentColour);
    EXPECT_EQ(face.At(kPictureLeft, kPictureTop), kParentColour) << "magenta is transparent";
    // Red starts at column 15 + 2 = 17 and ends at 15 + 7 = 22; column 23 belongs to the frame
    // again.
    EXPECT_EQ(face.At(kPictureLeft + 2, kPictureTop + 2), kRed);
    EXPECT_EQ(face.At(kPictureLeft + 7, kPictureTop + 7), kRed);
    EXPECT_EQ(face.At(kPictureLeft + 8, kPictureTop + 8), kParentColour);
}

TEST_F(FlatButtonPaint, HoverRaisesTheEdge) {
    Send(WM_MOUSEMOVE, 5, 5);
    const Rendering face(button_);
    EXPECT_EQ(face.At(0, 0), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(face.At(kWidth - 1, kHeight - 1), ::GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(face.At(kPictureLeft + 2, kPictureTop + 2), kRed) << "picture stays in place";
}

TEST_F(FlatButtonPaint, HeldSinksTheEdgeAndMovesThePicture) {
    Send(WM_MOUSEMOVE, 5, 5);
    Send(WM_LBUTTONDOWN, 5, 5);
    const Rendering face(button_);
    EXPECT_EQ(face.At(0, 0), ::GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(face.At(kWidth - 1, kHeight - 1), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    // The picture has moved by one pixel both ways, so its first red pixel is now at offset 3 and
    // its last at 8, while offset 2 shows the frame.
    EXPECT_EQ(face.At(kPictureLeft + 2, kPictureTop + 2), kParentColour);
    EXPECT_EQ(face.At(kPictureLeft + 3, kPictureTop + 3), kRed);
    EXPECT_EQ(face.At(kPictureLeft + 8, kPictureTop + 8), kRed);
    // Ends the press, so the button is not torn down while it is held.
    Send(WM_LBUTTONUP, 5, 5);
}

TEST_F(FlatButtonPaint, DisabledPictureIsGreyedAndStillTransparent) {
    Put(FLATBUTTON_DISPID_ENABLED, FALSE);
    const Rendering face(button_);
    const COLORREF grey = GreyedPixel(0xFF0000);  // the same in both byte orders
    EXPECT_EQ(face.At(kPictureLeft + 4, kPictureTop + 4), grey);
    EXPECT_EQ(face.At(kPictureLeft, kPictureTop), kParentColour);
    EXPECT_EQ(face.At(0, 0), kParentColour);
}

TEST_F(FlatButtonPaint, TextButtonShowsEdgeAndCaptionButNoPicture) {
    // The picture put in SetUp stays set, so finding no red shows that the text style ignores it.
    Put(FLATBUTTON_DISPID_STYLE, 0);
    ::SetWindowTextA(button_, "WWWW");
    const Rendering face(button_);
    EXPECT_NE(face.At(0, 0), kParentColour) << "a text button always has its edge";
    int captionPixels = 0;
    // Starts two pixels in, so that the edge is not counted as part of the caption.
    for (int y = 2; y < kHeight - 2; ++y) {
        for (int x = 2; x < kWidth - 2; ++x) {
            EXPECT_NE(face.At(x, y), kRed) << x << "," << y;
            captionPixels += face.At(x, y) != kParentColour ? 1 : 0;
        }
    }
    // A low threshold and no exact shape, because the glyphs depend on the font.
    EXPECT_GT(captionPixels, 10) << "the caption is drawn";
}

TEST_F(FlatButtonPaint, FlatButtonWithoutPictureShowsItsCaption) {
    // Only the picture is taken away and the style stays flat. At rest such a button has no edge,
    // so the pixels counted below come from the caption.
    Put(FLATBUTTON_DISPID_PICTURE, 0);
    ::SetWindowTextA(button_, "WWWW");
    const Rendering face(button_);
    int captionPixels = 0;
    for (int y = 1; y < kHeight - 1; ++y) {
        for (int x = 1; x < kWidth - 1; ++x) {
            captionPixels += face.At(x, y) != kParentColour ? 1 : 0;
        }
    }
    EXPECT_GT(captionPixels, 10);
}

}  // namespace
}  // namespace tagclean::flatbtn::testing
