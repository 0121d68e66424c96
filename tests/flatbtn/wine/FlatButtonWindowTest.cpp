/*
 * Tests the real button window by sending it messages, as a host program would. The fixture loads
 * the library, has it register its window class and creates one button in a test parent, which
 * records the commands it receives. The tests then go through the numeric, handle and text
 * properties, the tooltip, and clicks by mouse and Space. Properties are checked from both sides,
 * through the control's own messages and through the system's window functions, because the two
 * must agree.
 */
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <cstdint>
#include <string>
#include <vector>

#include "FlatButtonLibrary.h"
#include "TestParent.h"
#include "flatbtn/GreyedPicture.h"
#include "flatbtn/win32/FlatButton.h"
#include "platform/win32/Handles.h"
#include "support/CaseName.h"

namespace tagclean::flatbtn::testing {
namespace {

constexpr int kId = 42;
constexpr int kWidth = 40;
constexpr int kHeight = 30;

// Each coordinate is cut to 16 bits, so a y of -1 travels as 0xFFFF and lies above the button only
// if the receiver reads it as signed.
LPARAM At(int x, int y) { return MAKELPARAM(x, y); }

class FlatButtonWindow : public ::testing::Test {
  protected:
    // The order is fixed: the entry point exists only in a loaded library, and the class must be
    // registered before a button can be created. An assertion that fails here keeps the test body
    // from running with a null handle.
    void SetUp() override {
        ASSERT_TRUE(library_) << library_.Error();
        ASSERT_NE(library_.initialize, nullptr);
        ASSERT_TRUE(library_.initialize());
        ASSERT_TRUE(parent_);
        button_ = parent_.CreateButton(kId, "Caption", WS_CHILD | WS_VISIBLE, kWidth, kHeight);
        ASSERT_NE(button_, nullptr) << kNeedsDisplay << ::GetLastError();
    }

    // The answer is nonzero when the property was taken and 0 when it was refused.
    LRESULT Put(WPARAM id, LPARAM value) const {
        return ::SendMessageA(button_, FBM_PUTPROPERTY, id, value);
    }
    LRESULT PutText(WPARAM id, const char* text) const {
        return Put(id, reinterpret_cast<LPARAM>(text));
    }
    // For a text property this answers the length of the text, not the text; `Text` fetches the
    // characters.
    LRESULT Get(WPARAM id) const { return ::SendMessageA(button_, FBM_GETPROPERTY, id, 0); }
    std::string Text(WPARAM id) const {
        char buffer[64] = {};
        FLATBUTTONTEXT text{buffer, sizeof(buffer)};
        const auto length =
            ::SendMessageA(button_, FBM_GETPROPERTYTEXT, id, reinterpret_cast<LPARAM>(&text));
        // The message answers the number of characters copied, without the closing null, and the
        // string is built from that count.
        return std::string(buffer, static_cast<std::size_t>(length));
    }
    void Press(int x, int y) const {
        ::SendMessageA(button_, WM_LBUTTONDOWN, MK_LBUTTON, At(x, y));
    }
    void Release(int x, int y) const { ::SendMessageA(button_, WM_LBUTTONUP, 0, At(x, y)); }
    void Click() const {
        // The point lies well inside the 40 by 30 button, so press and release make one whole
        // click.
        Press(5, 5);
        Release(5, 5);
    }

    // Declared first and so destroyed last: the window procedure lives in this library and has to
    // stay loaded while the parent may still hold a button.
    FlatButtonLibrary library_;
    TestParent parent_;
    HWND button_ = nullptr;
};

// A second call must succeed although the class is already registered, and the class must still be
// usable afterwards.
TEST_F(FlatButtonWindow, InitializeAgainIsHarmless) {
    EXPECT_TRUE(library_.initialize());
    EXPECT_NE(parent_.CreateButton(kId + 1, "", WS_CHILD, 10, 10), nullptr);
}

TEST_F(FlatButtonWindow, StartsWithItsCreationTextAndSize) {
    EXPECT_EQ(Text(FLATBUTTON_DISPID_CAPTION), "Caption");
    EXPECT_EQ(Get(FLATBUTTON_DISPID_WIDTH), kWidth);
    EXPECT_EQ(Get(FLATBUTTON_DISPID_HEIGHT), kHeight);
    EXPECT_EQ(Get(FLATBUTTON_DISPID_ENABLED), TRUE);
    EXPECT_EQ(Get(FLATBUTTON_DISPID_STYLE), 0);
    // A button created disabled and without text must report both through its properties, with no
    // property having been set before.
    HWND disabled = parent_.CreateButton(kId + 1, nullptr, WS_CHILD | WS_DISABLED, 10, 10);
    EXPECT_EQ(::SendMessageA(disabled, FBM_GETPROPERTY, FLATBUTTON_DISPID_ENABLED, 0), FALSE);
    EXPECT_EQ(::SendMessageA(disabled, FBM_GETPROPERTY, FLATBUTTON_DISPID_CAPTION, 0), 0);
}

struct NumberCase {
    const char* name;
    WPARAM id;
    LPARAM value;
    BOOL taken;
    // Looked at only where `taken` is TRUE; a refused value is compared with what the property
    // held before.
    LRESULT readBack;
};

// The fixture is already a test class, so the parameter comes from the interface alone;
// `TestWithParam` would bring in a second test base.
class NumberProperty : public FlatButtonWindow, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(NumberProperty, ReadsBackWhatItTook) {
    const NumberCase& c = GetParam();
    // Read first, because a refused value must leave the property as it was: after a width of -43
    // it still reads 40.
    const LRESULT before = Get(c.id);
    EXPECT_EQ(Put(c.id, c.value), c.taken);
    EXPECT_EQ(Get(c.id), c.taken ? c.readBack : before);
}

// The style takes 0 and 1 and refuses 3. Enabled takes nonzero values as true but reads back as
// TRUE, so -1 comes back as 1. An unknown identifier is refused and reads the same before and
// after.
const NumberCase kNumbers[] = {
    {"StyleFlatPicture", FLATBUTTON_DISPID_STYLE, 1, TRUE, 1},
    {"StyleText", FLATBUTTON_DISPID_STYLE, 0, TRUE, 0},
    {"StyleUnknown", FLATBUTTON_DISPID_STYLE, 3, FALSE, 0},
    {"EnabledFalse", FLATBUTTON_DISPID_ENABLED, FALSE, TRUE, FALSE},
    {"EnabledVisualBasicTrue", FLATBUTTON_DISPID_ENABLED, -1, TRUE, TRUE},
    {"Width", FLATBUTTON_DISPID_WIDTH, 43, TRUE, 43},
    {"WidthNegative", FLATBUTTON_DISPID_WIDTH, -43, FALSE, 0},
    {"Height", FLATBUTTON_DISPID_HEIGHT, 37, TRUE, 37},
    {"HeightTooLarge", FLATBUTTON_DISPID_HEIGHT, 40000, FALSE, 0},
    {"UnknownIdentifier", 0x68030008, 1, FALSE, 0},
};
INSTANTIATE_TEST_SUITE_P(Table, NumberProperty, ::testing::ValuesIn(kNumbers),
                         tagclean::testing::CaseName());

// Goes both ways: setting the properties resizes the window, and resizing the window from outside
// changes what they report, so no separately kept size may go stale.
TEST_F(FlatButtonWindow, SizePropertiesAreTheWindowSize) {
    ASSERT_TRUE(Put(FLATBUTTON_DISPID_WIDTH, 43));
    ASSERT_TRUE(Put(FLATBUTTON_DISPID_HEIGHT, 37));
    RECT bounds{};
    ::GetWindowRect(button_, &bounds);
    EXPECT_EQ(bounds.right - bounds.left, 43);
    EXPECT_EQ(bounds.bottom - bounds.top, 37);

    ::SetWindowPos(button_, nullptr, 0, 0, 15, 14, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(Get(FLATBUTTON_DISPID_WIDTH), 15);
    EXPECT_EQ(Get(FLATBUTTON_DISPID_HEIGHT), 14);
}

TEST_F(FlatButtonWindow, HandlePropertiesAreKeptNotOwned) {
    // The test owns this bitmap and frees it at the end of the scope. The button only borrows it,
    // and a button that deleted it when destroyed would make the last check fail.
    const UniqueBitmap picture(::CreateBitmap(11, 11, 1, 32, nullptr));
    const HFONT font = static_cast<HFONT>(::GetStockObject(ANSI_VAR_FONT));
    ASSERT_TRUE(Put(FLATBUTTON_DISPID_PICTURE, reinterpret_cast<LPARAM>(picture.get())));
    ASSERT_TRUE(Put(FLATBUTTON_DISPID_FONT, reinterpret_cast<LPARAM>(font)));
    EXPECT_EQ(Get(FLATBUTTON_DISPID_PICTURE), reinterpret_cast<LRESULT>(picture.get()));
    EXPECT_EQ(Get(FLATBUTTON_DISPID_FONT), reinterpret_cast<LRESULT>(font));
    // The standard font message must give the same handle as the property.
    EXPECT_EQ(::SendMessageA(button_, WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(font));

    ::DestroyWindow(button_);
    BITMAP stillThere{};
    EXPECT_NE(::GetObjectA(picture.get(), sizeof(stillThere), &stillThere), 0);
}

TEST_F(FlatButtonWindow, CaptionIsTheWindowText) {
    ASSERT_TRUE(PutText(FLATBUTTON_DISPID_CAPTION, "Tag1:"));
    char text[32] = {};
    ::GetWindowTextA(button_, text, sizeof(text));
    EXPECT_STREQ(text, "Tag1:");

    ::SetWindowTextA(button_, "Tag2:");
    EXPECT_EQ(Text(FLATBUTTON_DISPID_CAPTION), "Tag2:");
    // The length of "Tag2:", which shows that the property follows a text set through the system.
    EXPECT_EQ(Get(FLATBUTTON_DISPID_CAPTION), 5);

    // A null pointer is accepted and clears the caption.
    ASSERT_TRUE(PutText(FLATBUTTON_DISPID_CAPTION, static_cast<const char*>(nullptr)));
    EXPECT_EQ(::GetWindowTextLengthA(button_), 0);
}

TEST_F(FlatButtonWindow, TextCopyIsCutToTheBuffer) {
    ASSERT_TRUE(PutText(FLATBUTTON_DISPID_TOOLTIPTEXT, " Open HTML File "));
    // One byte more than the size passed on. With a size of 5, four characters and the closing
    // null fit, giving " Ope" and the answer 4, and the sixth byte must keep its 'x'.
    char buffer[6] = {'x', 'x', 'x', 'x', 'x', 'x'};
    FLATBUTTONTEXT text{buffer, 5};
    EXPECT_EQ(::SendMessageA(button_, FBM_GETPROPERTYTEXT, FLATBUTTON_DISPID_TOOLTIPTEXT,
                             reinterpret_cast<LPARAM>(&text)),
              4);
    EXPECT_STREQ(buffer, " Ope");
    EXPECT_EQ(buffer[5], 'x') << "nothing written past the given size";

    // With no room at all not even a null may be written, and the answer is 0.
    text.Size = 0;
    EXPECT_EQ(::SendMessageA(button_, FBM_GETPROPERTYTEXT, FLATBUTTON_DISPID_TOOLTIPTEXT,
                             reinterpret_cast<LPARAM>(&text)),
              0);
    EXPECT_EQ(::SendMessageA(button_, FBM_GETPROPERTYTEXT, FLATBUTTON_DISPID_STYLE,
                             reinterpret_cast<LPARAM>(&text)),
              0);
}

// A tooltip control finds a tool by its window and identifier together. Both are the button's own
// handle here, and a lookup succeeds only if the button registered itself in the same way. The
// shorter structure size is one that older common controls accept too.
TOOLINFOA ToolOf(HWND button, char* text) {
    TOOLINFOA tool{};
    tool.cbSize = TTTOOLINFOA_V2_SIZE;
    tool.hwnd = button;
    tool.uId = reinterpret_cast<UINT_PTR>(button);
    tool.lpszText = text;
    return tool;
}

// The tooltip control that has the button as a tool, or null. (The system
// makes a child's top-level window the owner of its popups, so the owner
// does not tell.)
HWND TooltipFor(HWND button) {
    // Carries the button in and the result out through the callback's single parameter, since a
    // lambda used as a system callback can capture nothing.
    struct Search {
        HWND button;
        HWND found;
    } search{button, nullptr};
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND window, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            char name[64] = {};
            ::GetClassNameA(window, name, sizeof(name));
            TOOLINFOA tool = ToolOf(s->button, nullptr);
            // The class name is tested first because tooltip messages lie in the range where each
            // window class gives numbers its own meaning; another kind of window could take this
            // one for something else.
            if (std::string(name) == TOOLTIPS_CLASSA &&
                ::SendMessageA(window, TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&tool))) {
                s->found = window;
                // Ends the enumeration at the first match.
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::string TipText(HWND tooltip, HWND button) {
    char shown[64] = {};
    // The text is copied into `shown`, and the size passed with the message limits how much.
    TOOLINFOA tool = ToolOf(button, shown);
    ::SendMessageA(tooltip, TTM_GETTEXTA, sizeof(shown), reinterpret_cast<LPARAM>(&tool));
    return shown;
}

// Follows one tooltip through its life: none before there is a text, made with the first text, the
// same window kept when the text changes, no longer found once the text is empty, and there again
// with the next text.
TEST_F(FlatButtonWindow, TooltipShowsOnlyANonEmptyText) {
    EXPECT_EQ(TooltipFor(button_), nullptr) << "no tooltip before there is a text";

    ASSERT_TRUE(PutText(FLATBUTTON_DISPID_TOOLTIPTEXT, " Exit "));
    EXPECT_EQ(Text(FLATBUTTON_DISPID_TOOLTIPTEXT), " Exit ");
    const HWND tooltip = TooltipFor(button_);
    ASSERT_NE(tooltip, nullptr);
    EXPECT_EQ(TipText(tooltip, button_), " Exit ");

    ASSERT_TRUE(PutText(FLATBUTTON_DISPID_TOOLTIPTEXT, " Riduci a icona "));
    // The same handle as before: a new text updates the tooltip and does not make a second one.
    EXPECT_EQ(TooltipFor(button_), tooltip);
    EXPECT_EQ(TipText(tooltip, button_), " Riduci a icona ");

    ASSERT_TRUE(PutText(FLATBUTTON_DISPID_TOOLTIPTEXT, ""));
    EXPECT_EQ(TooltipFor(button_), nullptr);
    EXPECT_EQ(Get(FLATBUTTON_DISPID_TOOLTIPTEXT), 0);

    ASSERT_TRUE(PutText(FLATBUTTON_DISPID_TOOLTIPTEXT, " Open HTML File "));
    EXPECT_EQ(TipText(TooltipFor(button_), button_), " Open HTML File ");
}

TEST_F(FlatButtonWindow, TooltipGoesWithTheButton) {
    ASSERT_TRUE(PutText(FLATBUTTON_DISPID_TOOLTIPTEXT, " Exit "));
    // Fetched while the button still exists, because the search goes through the button's handle.
    const HWND tooltip = TooltipFor(button_);
    ASSERT_NE(tooltip, nullptr);
    ::DestroyWindow(button_);
    EXPECT_FALSE(::IsWindow(tooltip));
}

struct MouseStep {
    UINT message;
    int x;
    int y;
};

struct ClickCase {
    const char* name;
    std::vector<MouseStep> steps;
    std::size_t clicks;
};

class MouseClicks : public FlatButtonWindow, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(MouseClicks, ReachTheParentAsBnClicked) {
    // Moves are sent without the button flag even in the middle of a drag, so the drag row passes
    // only if the control itself remembers that it is held.
    for (const MouseStep& step : GetParam().steps) {
        ::SendMessageA(button_, step.message, step.message == WM_LBUTTONDOWN ? MK_LBUTTON : 0,
                       At(step.x, step.y));
    }
    ASSERT_EQ(parent_.Commands().size(), GetParam().clicks);
    for (const Command& command : parent_.Commands()) {
        EXPECT_EQ(command.id, kId);
        EXPECT_EQ(command.code, BN_CLICKED);
        // The parent can tell its buttons apart by identifier or by handle, so both must be right
        // in each command.
        EXPECT_EQ(command.from, button_);
    }
    EXPECT_NE(::GetCapture(), button_) << "the capture is given back";
}

// Inside means x from 0 to 39 and y from 0 to 29. A release at (39, 29) therefore clicks, while x
// = 40 or y = -1 is just outside and does not.
const ClickCase kClicks[] = {
    {"Inside", {{WM_LBUTTONDOWN, 5, 5}, {WM_LBUTTONUP, 6, 7}}, 1},
    {"LastPixel", {{WM_LBUTTONDOWN, 0, 0}, {WM_LBUTTONUP, kWidth - 1, kHeight - 1}}, 1},
    {"ReleasedRightOfIt", {{WM_LBUTTONDOWN, 5, 5}, {WM_LBUTTONUP, kWidth, 5}}, 0},
    {"ReleasedAboveIt", {{WM_LBUTTONDOWN, 5, 5}, {WM_LBUTTONUP, 5, -1}}, 0},
    {"DraggedOutAndBack",
     {{WM_LBUTTONDOWN, 5, 5}, {WM_MOUSEMOVE, 80, 5}, {WM_MOUSEMOVE, 6, 6}, {WM_LBUTTONUP, 6, 6}},
     1},
    {"ReleaseAlone", {{WM_LBUTTONUP, 5, 5}}, 0},
    {"TwoClicks",
     {{WM_LBUTTONDOWN, 5, 5}, {WM_LBUTTONUP, 5, 5}, {WM_LBUTTONDOWN, 5, 5}, {WM_LBUTTONUP, 5, 5}},
     2},
};
INSTANTIATE_TEST_SUITE_P(Table, MouseClicks, ::testing::ValuesIn(kClicks),
                         tagclean::testing::CaseName());

TEST_F(FlatButtonWindow, LostCaptureCancelsThePress) {
    // The press takes the capture, and the parent then takes it away and lets it go. The release
    // still reaches the button because it is sent straight to it, but the press it belonged to is
    // gone.
    Press(5, 5);
    EXPECT_EQ(::GetCapture(), button_);
    ::SetCapture(parent_.Window());
    ::ReleaseCapture();
    Release(5, 5);
    EXPECT_TRUE(parent_.Commands().empty());
}

TEST_F(FlatButtonWindow, SpaceClicksOnKeyUp) {
    ::SendMessageA(button_, WM_KEYDOWN, VK_SPACE, 1);
    EXPECT_TRUE(parent_.Commands().empty()) << "no click before the key comes up";
    ::SendMessageA(button_, WM_KEYUP, VK_SPACE, 0xC0000001);
    ASSERT_EQ(parent_.Commands().size(), 1u);
    EXPECT_EQ(parent_.Commands()[0].id, kId);

    ::SendMessageA(button_, WM_KEYDOWN, VK_RETURN, 1);
    ::SendMessageA(button_, WM_KEYUP, VK_RETURN, 0xC0000001);
    // The count is still the one from Space, so Return added nothing.
    EXPECT_EQ(parent_.Commands().size(), 1u) << "only Space clicks";
}

TEST_F(FlatButtonWindow, EnableIdentifierReallyDisables) {
    // Uses the number itself and not the header's name for it, so the test holds the control to
    // that value.
    ASSERT_TRUE(Put(0x68030003, FALSE));
    EXPECT_FALSE(::IsWindowEnabled(button_));
    // Sent messages reach a disabled window too; the system holds back only real input. The button
    // must therefore refuse the click and the key by itself.
    Click();
    ::SendMessageA(button_, WM_KEYDOWN, VK_SPACE, 1);
    ::SendMessageA(button_, WM_KEYUP, VK_SPACE, 0xC0000001);
    EXPECT_TRUE(parent_.Commands().empty());

    ASSERT_TRUE(Put(0x68030003, TRUE));
    EXPECT_TRUE(::IsWindowEnabled(button_));
    Click();
    EXPECT_EQ(parent_.Commands().size(), 1u);
}

TEST_F(FlatButtonWindow, DisablingWhileHeldCancelsTheClick) {
    Press(5, 5);
    ASSERT_TRUE(Put(FLATBUTTON_DISPID_ENABLED, FALSE));
    // Checked before enabling again: the capture has to go at the moment of disabling, or the
    // pointer would stay tied to a button that cannot answer.
    EXPECT_NE(::GetCapture(), button_);
    ASSERT_TRUE(Put(FLATBUTTON_DISPID_ENABLED, TRUE));
    // The button is enabled and the release is inside, yet no click follows, because disabling
    // dropped the press.
    Release(5, 5);
    EXPECT_TRUE(parent_.Commands().empty());
}

// A host may use the system call instead of the property, and the property must then report the
// new state.
TEST_F(FlatButtonWindow, EnableWindowIsTheEnableProperty) {
    ::EnableWindow(button_, FALSE);
    EXPECT_EQ(Get(FLATBUTTON_DISPID_ENABLED), FALSE);
    ::EnableWindow(button_, TRUE);
    EXPECT_EQ(Get(FLATBUTTON_DISPID_ENABLED), TRUE);
}

TEST_F(FlatButtonWindow, ParentMayDestroyTheButtonInItsClickHandler) {
    // btnExit closes the window that holds it: the button must not touch
    // itself after telling the parent.
    struct Closer {
        // Takes the place of the parent's own procedure. For a command from a control, `lParam` is
        // the control's handle, so the button is destroyed while it is still inside its own
        // handling of the release.
        static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
            if (message == WM_COMMAND) {
                ::DestroyWindow(reinterpret_cast<HWND>(lParam));
                return 0;
            }
            return ::DefWindowProcA(window, message, wParam, lParam);
        }
    };
    ::SetWindowLongPtrA(parent_.Window(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Closer::Proc));
    Click();
    // Getting here at all is half of the test: the release handler has returned although its
    // window was destroyed underneath it.
    EXPECT_FALSE(::IsWindow(button_));
}

}  // namespace
}  // namespace tagclean::flatbtn::testing
