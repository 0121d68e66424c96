// Prints how wide a text is in pixels when drawn whole in a font, from its
// first to its last column of ink, for the window tests that check in a
// screenshot that a control shows its text whole:
//   TextInk FACE HUNDREDTHS-OF-POINT TEXT
// The font is made as the main window makes its fonts, at the screen's DPI;
// the text is drawn black on white without clipping, and every pixel that is
// not white is ink.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/win32/Handles.h"

int main(int argc, char** argv) {
    using namespace tagclean;
    if (argc != 4) {
        std::fprintf(stderr, "usage: TextInk FACE HUNDREDTHS-OF-POINT TEXT\n");
        return 2;
    }
    const WindowDc screen(nullptr);
    const int dpi = ::GetDeviceCaps(screen.get(), LOGPIXELSY);
    const UniqueFont font(::CreateFontA(-::MulDiv(std::atoi(argv[2]), dpi, 7200), 0, 0, 0,
                                        FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                        DEFAULT_PITCH | FF_SWISS, argv[1]));
    constexpr int kWidth = 400;
    constexpr int kHeight = 60;
    const UniqueMemoryDc dc(::CreateCompatibleDC(screen.get()));
    const UniqueBitmap bitmap(::CreateCompatibleBitmap(screen.get(), kWidth, kHeight));
    if (!font || !dc || !bitmap) return 1;
    const SelectedObject selectedBitmap(dc.get(), bitmap.get());
    const SelectedObject selectedFont(dc.get(), font.get());
    const RECT all{0, 0, kWidth, kHeight};
    ::FillRect(dc.get(), &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    ::SetTextColor(dc.get(), RGB(0, 0, 0));
    ::SetBkMode(dc.get(), TRANSPARENT);
    ::TextOutA(dc.get(), 10, 10, argv[3], static_cast<int>(std::strlen(argv[3])));

    int first = -1;
    int last = -1;
    for (int x = 0; x < kWidth; ++x) {
        for (int y = 0; y < kHeight; ++y) {
            if (::GetPixel(dc.get(), x, y) != RGB(255, 255, 255)) {
                if (first < 0) first = x;
                last = x;
                break;
            }
        }
    }
    std::printf("%d\n", first < 0 ? 0 : last - first + 1);
    return 0;
}
