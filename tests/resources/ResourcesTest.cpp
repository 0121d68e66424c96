// The resources that tagclean.exe carries, linked into this test program the
// same way: pictures, icon, pointer, version record and manifest.

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <cstring>
#include <string>
#include <string_view>

#include "Version.h"
#include "platform/win32/Handles.h"
#include "platform/win32/ModulePath.h"
#include "resource.h"
#include "support/CaseName.h"

namespace tagclean::flatbtn::testing {
namespace {

HMODULE Self() { return ::GetModuleHandleA(nullptr); }

// Gives a view into the module's own mapped memory, so nothing is copied or freed and the view is
// good only while the module stays loaded. A resource that is not found gives an empty view.
std::string_view ResourceBytes(LPCSTR name, LPCSTR type, HMODULE module = Self()) {
    const HRSRC found = ::FindResourceA(module, name, type);
    if (found == nullptr) return {};
    const HGLOBAL loaded = ::LoadResource(module, found);
    return {static_cast<const char*>(::LockResource(loaded)), ::SizeofResource(module, found)};
}

// The line of `manifest` that holds `setting`, whole; empty when none does.
std::string_view LineWith(std::string_view manifest, std::string_view setting) {
    const std::size_t at = manifest.find(setting);
    if (at == std::string_view::npos) return {};
    // On the first line rfind finds nothing, and npos + 1 wraps round to 0, the start of the text.
    const std::size_t start = manifest.rfind('\n', at) + 1;
    // In "a\nbc\nd" a search for "c" hits 3, so the line starts at 2, ends at 4 and is "bc". On a
    // last line without a newline the length comes out huge, and substr cuts it to what is left.
    return manifest.substr(start, manifest.find('\n', at) - start);
}

// The colour of a 24-bit DIB section's pixel, as a COLORREF.
COLORREF PixelAt(const DIBSECTION& dib, int x, int y) {
    const auto* bits = static_cast<const BYTE*>(dib.dsBm.bmBits);
    // A positive height means that the lowest row is stored first: of 11 rows, y = 0 is then row
    // 10 in memory.
    const int row = dib.dsBmih.biHeight > 0 ? dib.dsBm.bmHeight - 1 - y : y;
    // Rows are stepped by bmWidthBytes because they are padded to a multiple of four bytes: 11
    // pixels take 33 bytes, stored as 36.
    const BYTE* pixel = bits + row * dib.dsBm.bmWidthBytes + x * 3;
    // A 24-bit pixel is stored as blue, green, red, the reverse of the order RGB takes.
    return RGB(pixel[2], pixel[1], pixel[0]);
}

// Pictures are square, so one size serves for both directions; corner is the colour expected in
// both top corners.
struct PictureCase {
    const char* name;
    int id;
    int size;
    COLORREF corner;
};

class Pictures : public ::testing::TestWithParam<PictureCase> {};

TEST_P(Pictures, HaveTheirSizeDepthAndBackground) {
    const PictureCase& c = GetParam();
    // LR_CREATEDIBSECTION keeps the picture's own depth and lets its bits be read; otherwise the
    // bitmap would be converted to suit the display.
    const UniqueBitmap picture(static_cast<HBITMAP>(
        ::LoadImageA(Self(), MAKEINTRESOURCEA(c.id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    ASSERT_TRUE(picture) << ::GetLastError();
    DIBSECTION dib{};
    // Only a DIB section fills the whole structure; an ordinary bitmap returns the smaller BITMAP.
    // The equal size therefore guards the reading of bmBits below.
    ASSERT_EQ(::GetObjectA(picture.get(), sizeof(dib), &dib), static_cast<int>(sizeof(dib)));
    EXPECT_EQ(dib.dsBm.bmWidth, c.size);
    EXPECT_EQ(dib.dsBm.bmHeight, c.size);
    EXPECT_EQ(dib.dsBm.bmBitsPixel, 24);
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{c.size - 1, 0}}) {
        EXPECT_EQ(PixelAt(dib, x, y), c.corner) << x << "," << y;
    }
}

const COLORREF kTransparent = RGB(255, 0, 255);
const COLORREF kLightGrey = RGB(192, 192, 192);
const PictureCase kPictures[] = {
    {"Open", IDB_OPEN, 32, kTransparent},
    {"Exit", IDB_EXIT, 32, kTransparent},
    {"Minimise", IDB_MINIMISE, 11, kLightGrey},
    {"Information", IDB_INFORMATION, 32, kLightGrey},
};
INSTANTIATE_TEST_SUITE_P(Table, Pictures, ::testing::ValuesIn(kPictures),
                         tagclean::testing::CaseName());

TEST(Pictures, MinimiseIsABlueTrianglePointingDown) {
    const UniqueBitmap picture(static_cast<HBITMAP>(::LoadImageA(
        Self(), MAKEINTRESOURCEA(IDB_MINIMISE), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    DIBSECTION dib{};
    ASSERT_NE(::GetObjectA(picture.get(), sizeof(dib), &dib), 0);
    auto blue = [&dib](int x, int y) {
        const COLORREF pixel = PixelAt(dib, x, y);
        // The light grey ground has 192 in every channel, so it fails on red and green.
        return GetBValue(pixel) > 100 && GetRValue(pixel) < 64 && GetGValue(pixel) < 64;
    };
    // One more than the widest possible row, 11, so the first row with blue passes whatever its
    // width.
    int previousWidth = 12;
    int rowsWithBlue = 0;
    for (int y = 0; y < 11; ++y) {
        int width = 0;
        for (int x = 0; x < 11; ++x) width += blue(x, y) ? 1 : 0;
        // Rows without blue are left out and do not reset the width that the next one is compared
        // with.
        if (width == 0) continue;
        ++rowsWithBlue;
        EXPECT_LT(width, previousWidth) << "each row narrower than the one above, row " << y;
        // Column 5 is the middle of 0 to 10.
        EXPECT_TRUE(blue(5, y)) << "centred, row " << y;
        previousWidth = width;
    }
    EXPECT_GE(rowsWithBlue, 4);
    // Holds the width of the lowest row with blue: widths such as 7, 5, 3, 1 pass.
    EXPECT_EQ(previousWidth, 1) << "ends in a point";
}

TEST(WindowIcon, Has32And16PixelImagesOf16Colours) {
    const std::string_view group = ResourceBytes(MAKEINTRESOURCEA(IDI_APP), RT_GROUP_ICON);
    ASSERT_FALSE(group.empty());
    // The lookup takes a pointer to non-const bytes but only reads them.
    auto* directory = reinterpret_cast<PBYTE>(const_cast<char*>(group.data()));
    for (int size : {32, 16}) {
        // Picks the closest image, not necessarily an exact one, so the header's width is still
        // compared with the size asked for.
        const int id = ::LookupIconIdFromDirectoryEx(directory, TRUE, size, size, LR_DEFAULTCOLOR);
        ASSERT_NE(id, 0) << size;
        const std::string_view image = ResourceBytes(MAKEINTRESOURCEA(id), RT_ICON);
        ASSERT_GE(image.size(), sizeof(BITMAPINFOHEADER)) << size;
        BITMAPINFOHEADER header{};
        // Copied out, since a view of chars promises no alignment for the structure.
        std::memcpy(&header, image.data(), sizeof(header));
        EXPECT_EQ(header.biWidth, size);
        // An icon's header counts the colour rows and the mask rows together: 64 for the 32-pixel
        // image.
        EXPECT_EQ(header.biHeight, 2 * size) << "colour rows and mask";
        EXPECT_EQ(header.biBitCount, 4) << "16 colours";
    }
    // LR_SHARED leaves the icon with the system, so it is not destroyed here.
    const HICON icon = static_cast<HICON>(
        ::LoadImageA(Self(), MAKEINTRESOURCEA(IDI_APP), IMAGE_ICON, 16, 16, LR_SHARED));
    EXPECT_NE(icon, nullptr);
}

TEST(LinkPointer, HasItsHotSpotAtTheFingertip) {
    const HCURSOR cursor = ::LoadCursorA(Self(), MAKEINTRESOURCEA(IDC_LINK_HAND));
    ASSERT_NE(cursor, nullptr);
    ICONINFO info{};
    ASSERT_TRUE(::GetIconInfo(cursor, &info));
    // GetIconInfo makes new bitmaps that the caller must delete, hence the two owners; the cursor
    // itself is shared and stays.
    const UniqueBitmap mask(info.hbmMask);
    const UniqueBitmap colour(info.hbmColor);
    EXPECT_FALSE(info.fIcon);
    EXPECT_EQ(info.xHotspot, 12u);
    EXPECT_EQ(info.yHotspot, 1u);
}

TEST(VersionRecord, HoldsTheNumbersOfVersionH) {
    const std::string path = ModulePath(nullptr);
    DWORD ignored = 0;
    const DWORD size = ::GetFileVersionInfoSizeA(path.c_str(), &ignored);
    ASSERT_NE(size, 0u);
    std::string block(size, '\0');
    ASSERT_TRUE(::GetFileVersionInfoA(path.c_str(), 0, size, block.data()));
    // Will point into block, as text does below, so both are good only while block is alive and
    // unchanged.
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(::VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
    // Each DWORD packs two 16-bit numbers, so version 2.1 would be 0x00020001 in the MS half.
    EXPECT_EQ(HIWORD(fixed->dwFileVersionMS), TAGCLEAN_VERSION_MAJOR);
    EXPECT_EQ(LOWORD(fixed->dwFileVersionMS), TAGCLEAN_VERSION_MINOR);
    EXPECT_EQ(LOWORD(fixed->dwFileVersionLS), TAGCLEAN_VERSION_REVISION);

    char* text = nullptr;
    // The eight hex digits name the language, 0409 for US English, and the code page, 04E4 for
    // 1252.
    ASSERT_TRUE(::VerQueryValueA(block.data(), "\\StringFileInfo\\040904E4\\ProductName",
                                 reinterpret_cast<void**>(&text), &length));
    EXPECT_STREQ(text, "Tag Cleaner");
    ASSERT_TRUE(::VerQueryValueA(block.data(), "\\StringFileInfo\\040904E4\\FileVersion",
                                 reinterpret_cast<void**>(&text), &length));
    EXPECT_STREQ(text, TAGCLEAN_VERSION_TEXT);
}

TEST(Manifest, AsksForUtf8DpiAwarenessCommonControlsAndTheSupportedSystems) {
    const std::string_view manifest =
        ResourceBytes(CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST);
    ASSERT_FALSE(manifest.empty());
    for (const char* wanted : {
             ">UTF-8</activeCodePage>", ">true</longPathAware>", ">true/pm</dpiAware>",
             ">PerMonitorV2</dpiAwareness>", "name=\"Microsoft.Windows.Common-Controls\"",
             "version=\"6.0.0.0\"",
             "{e2011457-1546-43c5-a5fe-008deee3d3f0}",  // Vista
             "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  // 7
             "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",  // 8
             "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",  // 8.1
             "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",  // 10 and 11
         }) {
        EXPECT_NE(manifest.find(wanted), std::string_view::npos) << wanted;
    }
}

// tagclean-cli.exe takes names as the window does: its manifest carries the
// window's own lines for them, word for word.
TEST(Manifest, OfTheCommandLineToolHasTheWindowsNameSettings) {
    // Mapped as data only: the tool's code does not run, but its resources can be read. Declared
    // before cliManifest, which points into it.
    const UniqueLibrary cli(::LoadLibraryExA(TAGCLEAN_CLI_EXE, nullptr, LOAD_LIBRARY_AS_DATAFILE));
    ASSERT_TRUE(cli) << TAGCLEAN_CLI_EXE;
    const std::string_view cliManifest =
        ResourceBytes(CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST, cli.get());
    const std::string_view manifest =
        ResourceBytes(CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST);
    for (const char* setting : {"</activeCodePage>", "</longPathAware>"}) {
        const std::string_view line = LineWith(manifest, setting);
        // Without this, a setting missing from both manifests would compare as two equal empty
        // lines.
        ASSERT_FALSE(line.empty()) << setting;
        EXPECT_EQ(LineWith(cliManifest, setting), line);
    }
}

// The system reads the embedded manifest when the process starts; these
// show that it took it.
TEST(Manifest, BringsCommonControlsVersion6) {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES};
    ASSERT_TRUE(::InitCommonControlsEx(&controls));
    // Only looks up a library already in the process and loads nothing, so the call above has to
    // come first.
    const HMODULE comctl32 = ::GetModuleHandleA("comctl32.dll");
    ASSERT_NE(comctl32, nullptr);
    const std::string path = ModulePath(comctl32);
    // The side-by-side copy, under WinSxS, not the one in system32.
    EXPECT_NE(path.find("common-controls_6595b64144ccf1df_6.0."), std::string::npos) << path;
}

TEST(Manifest, MakesUtf8TheAnsiCodePage) {
    // Windows 10 1903 and later, and Wine, honour activeCodePage.
    EXPECT_EQ(::GetACP(), static_cast<UINT>(CP_UTF8));
}

}  // namespace
}  // namespace tagclean::flatbtn::testing
