/*
 * Checks the Win32 owners against the live system: what counts as no handle, and what the end of a
 * scope completes or undoes.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include "platform/win32/Handles.h"

namespace tagclean {
namespace {

TEST(FileHandle, InvalidHandleValueIsNoHandle) {
    // CreateFileA reports failure as INVALID_HANDLE_VALUE, not null, so a check for null alone
    // would take it for a handle.
    const UniqueFileHandle missing(::CreateFileA("Z:\\no such folder\\no such file", GENERIC_READ,
                                                 0, nullptr, OPEN_EXISTING, 0, nullptr));
    EXPECT_FALSE(missing);
}

TEST(PaintSession, ValidatesTheWindowEvenWhenNothingIsDrawn) {
    const UniqueWindow window(::CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 50,
                                                50, nullptr, nullptr, nullptr, nullptr));
    ASSERT_TRUE(window) << ::GetLastError();
    ::InvalidateRect(window.get(), nullptr, FALSE);
    // Without a pending update region the last check would pass even if the session did nothing.
    ASSERT_TRUE(::GetUpdateRect(window.get(), nullptr, FALSE));
    { const PaintSession paint(window.get()); }
    EXPECT_FALSE(::GetUpdateRect(window.get(), nullptr, FALSE));
}

TEST(SelectedObject, PutsThePreviousObjectBack) {
    const UniqueMemoryDc dc(::CreateCompatibleDC(nullptr));
    ASSERT_TRUE(dc);
    const HGDIOBJ before = ::GetCurrentObject(dc.get(), OBJ_BRUSH);
    const UniqueBrush brush(::CreateSolidBrush(RGB(1, 2, 3)));
    {
        // The inner block ends the selection before brush is destroyed; a brush must not be
        // deleted while a DC has it selected.
        const SelectedObject selected(dc.get(), brush.get());
        EXPECT_EQ(::GetCurrentObject(dc.get(), OBJ_BRUSH), brush.get());
    }
    EXPECT_EQ(::GetCurrentObject(dc.get(), OBJ_BRUSH), before);
}

}  // namespace
}  // namespace tagclean
