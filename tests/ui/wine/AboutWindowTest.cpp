// The About window's Windows half under Wine, in an X display: the window
// it builds, how it is shown and closed, and what its links do.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/win32/Handles.h"
#include "resource.h"
#include "support/CaseName.h"
#include "ui/AboutLayout.h"
#include "ui/AboutText.h"
#include "ui/LinkLauncher.h"
#include "ui/ProgramAbout.h"
#include "ui/win32/AboutWindow.h"
#include "ui/win32/WideText.h"
#include "ui/win32/Win32LinkShell.h"

namespace tagclean {
namespace {

// The test program's own module, from which the bitmaps, the icon and the hand cursor are loaded.
HINSTANCE Instance() { return ::GetModuleHandleA(nullptr); }

struct OpenCall {
    WindowHandle owner;
    std::string target;
    std::string folder;
};

// Takes the place of the system's shell, so that pressing a link starts no browser or mail program
// and the request can be examined.
class RecordingShell final : public LinkShell {
  public:
    std::vector<OpenCall> calls;
    std::int32_t Open(WindowHandle owner, const std::string& target,
                      const std::string& folder) override {
        calls.push_back({owner, target, folder});
        // ShellExecute reports success with values above 32, and this is one of them.
        return 42;
    }
};

// Lets the thread's windows work until `done` holds, for at most
// `milliseconds`.
template <class Condition>
bool PumpUntil(Condition done, ULONGLONG milliseconds = 10000) {
    const ULONGLONG deadline = ::GetTickCount64() + milliseconds;
    // The condition is tested before any message is handled, so one that already holds returns at
    // once.
    while (!done() && ::GetTickCount64() < deadline) {
        MSG message{};
        // Empties the queue before sleeping. With a null window the call also takes timer
        // messages, without which a timed window would not close.
        while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&message);
            ::DispatchMessageA(&message);
        }
        ::Sleep(10);
    }
    // Asked once more, so a condition that came true in the last round still counts. It may
    // therefore be called after it has held and should have no side effects.
    return done();
}

// The window's controls from the top of the stacking order down.
std::vector<HWND> Controls(HWND window) {
    std::vector<HWND> controls;
    for (HWND child = ::GetWindow(window, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        controls.push_back(child);
    }
    return controls;
}

std::wstring WideText(HWND window) {
    // One more than the length, because GetWindowTextW also writes a closing NUL; the resize to
    // the count it returns drops that again.
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        ::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// The control's rectangle in its parent's client coordinates, which are those of the layout.
// GetWindowRect answers in screen coordinates, so both corners are mapped.
RECT ClientRectOf(HWND control) {
    RECT rect{};
    ::GetWindowRect(control, &rect);
    ::MapWindowPoints(nullptr, ::GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Reads the font that the label uses at this moment. A label without a font of its own answers
// null, GetObject then fails, and the result is false.
bool IsUnderlined(HWND label) {
    LOGFONTA font{};
    const auto handle = reinterpret_cast<HFONT>(::SendMessageA(label, WM_GETFONT, 0, 0));
    return ::GetObjectA(handle, sizeof font, &font) != 0 && font.lfUnderline != 0;
}

// The pixels of a bitmap made with LR_CREATEDIBSECTION.
std::vector<unsigned char> Pixels(HBITMAP bitmap) {
    DIBSECTION section{};
    // GetObject fills the whole DIBSECTION only for a bitmap made as one; for an ordinary bitmap
    // it returns a smaller size, and the result is empty.
    if (::GetObjectA(bitmap, sizeof section, &section) != sizeof section) return {};
    const auto* bits = static_cast<const unsigned char*>(section.dsBm.bmBits);
    // The width in bytes includes the padding at the end of each row.
    const auto size = static_cast<std::size_t>(section.dsBm.bmWidthBytes * section.dsBm.bmHeight);
    return {bits, bits + size};
}

// Pixels copies the bytes before the bitmap is freed at the end of the function.
std::vector<unsigned char> ResourcePixels(int id) {
    const UniqueBitmap bitmap(static_cast<HBITMAP>(
        ::LoadImageA(Instance(), MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    return Pixels(bitmap.get());
}

// Indexes into both the list that Controls returns and kAboutControls; the layout test below holds
// the two to the same order.
constexpr std::size_t kOk = 0, kMail = 1, kWeb = 2, kText = 3, kPicture = 4, kFrame = 5;

class AboutWindowTest : public ::testing::Test {
  protected:
    // The window lays itself out for the screen's resolution, so expected sizes must be worked out
    // with the same value and not with a fixed 96.
    void SetUp() override {
        const WindowDc screen(nullptr);
        dpi = ::GetDeviceCaps(screen.get(), LOGPIXELSY);
    }
    // Shows the window without blocking and without timer.
    HWND ShowModeless() {
        // The third value chooses a modeless show, which returns while the window is up; with
        // false the call would wait for the window to close.
        about.Rules().ShowAbout({"", 0, true, 0});
        return about.Handle();
    }

    RecordingShell shell;
    AboutFacts facts = ProgramAboutFacts();
    // Declared after the shell and the facts because it is constructed from them.
    AboutWindow about{Instance(), shell, facts};
    int dpi = 96;
};

TEST_F(AboutWindowTest, AModelessTimedShowIsTopMostLeavesTheCallerFreeAndClosesItself) {
    about.Rules().ShowAboutTimed(0.3f, {"", 0, true, 0});
    // Back in the caller while the window is still up.
    const HWND window = about.Handle();
    ASSERT_NE(window, nullptr) << "no window without an X display (is DISPLAY set?)";
    EXPECT_TRUE(::IsWindowVisible(window));
    EXPECT_TRUE(about.Rules().Loaded());
    EXPECT_NE(::GetWindowLongPtrA(window, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);

    // The window can close itself only while messages are dispatched, so the checks above see it
    // open and this loop lets its timer run. It watches the saved handle and not the one the
    // object holds.
    EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(window); }));
    EXPECT_FALSE(about.Rules().Loaded());
}

// What a timer saw while the modal show held the caller.
struct DuringModal {
    AboutWindow* about = nullptr;
    HWND caller = nullptr;
    bool seen = false;
    bool visible = false;
    bool topMost = false;
    // Starts with the value that fails the test, as the three flags above do, so a callback that
    // never ran cannot pass for a good result.
    bool callerEnabled = true;
};
// A timer procedure receives no pointer of the caller's, so the record is reached through this
// global. It is set only around the modal show.
DuringModal* g_during = nullptr;

// Runs inside the message loop of the modal show, the only place from which the test can look
// while its own call is blocked. The timer would repeat, so it is stopped first.
void CALLBACK LookDuringModal(HWND, UINT, UINT_PTR timer, DWORD) {
    ::KillTimer(nullptr, timer);
    const HWND window = g_during->about->Handle();
    g_during->seen = window != nullptr;
    g_during->visible = ::IsWindowVisible(window) != FALSE;
    g_during->topMost = (::GetWindowLongPtrA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    g_during->callerEnabled = ::IsWindowEnabled(g_during->caller) != FALSE;
}

TEST_F(AboutWindowTest, AModalShowHoldsTheCallerUntilItClosesAndIsNotTopMost) {
    // A visible, enabled window of the same thread, for the modal show to disable and enable
    // again.
    const UniqueWindow caller(::CreateWindowExA(0, "STATIC", "caller", WS_POPUP | WS_VISIBLE, 0, 0,
                                                50, 50, nullptr, nullptr, Instance(), nullptr));
    ASSERT_TRUE(caller);
    DuringModal during{&about, caller.get()};
    g_during = &during;
    ::SetTimer(nullptr, 0, 100, LookDuringModal);

    // Blocks here. The 100 ms timer fires in this call's own message loop, so the record is filled
    // in by the time it returns.
    about.Rules().ShowAboutTimed(0.5f, {"", 0, false, 0});

    // The record is a local variable, so the global must not outlive it.
    g_during = nullptr;
    EXPECT_TRUE(during.seen);
    EXPECT_TRUE(during.visible);
    EXPECT_FALSE(during.topMost);
    EXPECT_FALSE(during.callerEnabled) << "the caller's window took input under the modal window";
    // Returned only once the timer had closed the window.
    EXPECT_EQ(about.Handle(), nullptr);
    EXPECT_FALSE(about.Rules().Loaded());
    EXPECT_TRUE(::IsWindowEnabled(caller.get()));
}

TEST_F(AboutWindowTest, TheWindowHoldsTheLayoutsControlsInItsStackingOrder) {
    const HWND window = ShowModeless();
    ASSERT_NE(window, nullptr);
    char caption[32] = {};
    ::GetWindowTextA(window, caption, sizeof caption);
    EXPECT_STREQ(caption, "About");
    RECT client{};
    ::GetClientRect(window, &client);
    // The client area is compared, not the outer window, whose size also depends on the borders
    // and caption that the system adds.
    EXPECT_EQ(client.right, TwipsToPixels(kAboutClientWidth, dpi));
    EXPECT_EQ(client.bottom, TwipsToPixels(kAboutClientHeight, dpi));

    const std::vector<HWND> controls = Controls(window);
    // Stops the test on a different count, since the loop indexes both lists together.
    ASSERT_EQ(controls.size(), kAboutControls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const PixelRect want = AboutPixelRect(kAboutControls[i], dpi);
        const RECT rect = ClientRectOf(controls[i]);
        EXPECT_EQ(rect.left, want.Left) << "control " << i;
        EXPECT_EQ(rect.top, want.Top) << "control " << i;
        // The links fit their texts; the picture takes its picture's size.
        if (i == kMail || i == kWeb || i == kPicture) continue;
        EXPECT_EQ(rect.right - rect.left, want.Width) << "control " << i;
        EXPECT_EQ(rect.bottom - rect.top, want.Height) << "control " << i;
    }
    EXPECT_EQ(::GetDlgCtrlID(controls[kOk]), IDOK);
    EXPECT_EQ(WideText(controls[kOk]), L"OK");
    // The copyright sign as itself, whatever the code page.
    const DrawnWidths drawn{about.LinkWidth(AboutLink::Mail), about.TextBlankWidth()};
    EXPECT_EQ(WideText(controls[kText]), WideFromUtf8(BuildAboutText("", facts, drawn)));
    EXPECT_NE(WideText(controls[kText]).find(L"\u00A9"), std::wstring::npos);
    EXPECT_EQ(WideText(controls[kMail]), WideFromUtf8(facts.Maker.Email));
    EXPECT_EQ(WideText(controls[kWeb]), WideFromUtf8(facts.Maker.WebAddress));
    for (const std::size_t link : {kMail, kWeb}) {
        EXPECT_TRUE(::IsWindowVisible(controls[link]));
        EXPECT_FALSE(IsUnderlined(controls[link]));
        // The right edge lies beyond the layout's, which proves the label was widened to fit its
        // text.
        EXPECT_GT(ClientRectOf(controls[link]).right,
                  AboutPixelRect(kAboutControls[link], dpi).Left +
                      AboutPixelRect(kAboutControls[link], dpi).Width)
            << "a link kept its size before its text";
    }
    EXPECT_EQ(::GetWindowLongPtrA(window, GWL_STYLE) & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0);
    EXPECT_NE(::GetWindowLongPtrA(window, GWL_STYLE) & WS_SYSMENU, 0);
    // Owned by a hidden window of its own: no taskbar button, and the
    // caller's window has no say.
    const HWND owner = ::GetWindow(window, GW_OWNER);
    // The check must stop here on null: IsWindowVisible is false for a null handle too, and the
    // next line would then pass without an owner.
    ASSERT_NE(owner, nullptr);
    EXPECT_FALSE(::IsWindowVisible(owner));
    EXPECT_NE(::GetWindowLongPtrA(controls[kFrame], GWL_STYLE) & BS_GROUPBOX, 0);
}

TEST_F(AboutWindowTest, EachCloseRequestDestroysTheWindowAndTheNextShowLoadsItAfresh) {
    // The two keys are sent to the OK button and not to the window, because a real keystroke goes
    // to the control that has the focus.
    const std::vector<std::pair<const char*, void (*)(HWND)>> closers = {
        {"close box", [](HWND window) { ::SendMessageA(window, WM_CLOSE, 0, 0); }},
        {"OK", [](HWND window) { ::SendMessageA(::GetDlgItem(window, IDOK), BM_CLICK, 0, 0); }},
        {"Enter",
         [](HWND window) { ::SendMessageA(::GetDlgItem(window, IDOK), WM_KEYDOWN, VK_RETURN, 0); }},
        {"Esc",
         [](HWND window) { ::SendMessageA(::GetDlgItem(window, IDOK), WM_KEYDOWN, VK_ESCAPE, 0); }},
    };
    for (const auto& [name, close] : closers) {
        // Each round uses the same About object, so a state left over from the previous close
        // would show up as a missing window or a hidden link.
        const HWND window = ShowModeless();
        ASSERT_NE(window, nullptr) << name;
        EXPECT_TRUE(::IsWindowVisible(Controls(window)[kMail])) << name;
        close(window);
        EXPECT_FALSE(::IsWindow(window)) << name;
        EXPECT_FALSE(about.Rules().Loaded()) << name;
    }
}

// Messages are sent straight to the labels and handled before SendMessage returns, so this test
// needs neither a real pointer nor a pump.
TEST_F(AboutWindowTest, TheLinkUnderThePointerIsUnderlinedAndShowsTheHand) {
    const HWND window = ShowModeless();
    ASSERT_NE(window, nullptr);
    const std::vector<HWND> controls = Controls(window);
    const HWND mail = controls[kMail];
    const HWND web = controls[kWeb];

    ::SendMessageA(mail, WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    EXPECT_TRUE(IsUnderlined(mail));
    EXPECT_FALSE(IsUnderlined(web));
    ::SendMessageA(mail, WM_SETCURSOR, reinterpret_cast<WPARAM>(mail),
                   MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    // LoadCursor hands out a shared cursor, the same handle for each load of a resource, so
    // handles can be compared.
    EXPECT_EQ(::GetCursor(), ::LoadCursorA(Instance(), MAKEINTRESOURCEA(IDC_LINK_HAND)));

    ::SendMessageA(web, WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    // Moving to the second link must take the underline from the first; at most one link is marked
    // at a time.
    EXPECT_FALSE(IsUnderlined(mail));
    EXPECT_TRUE(IsUnderlined(web));
    ::SendMessageA(mail, WM_SETCURSOR, reinterpret_cast<WPARAM>(mail),
                   MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    // The pointer shape follows the marked link, not the label that receives the message: the mail
    // label is asked again, but the web link is now the marked one, so the arrow appears.
    EXPECT_EQ(::GetCursor(), ::LoadCursorA(nullptr, IDC_ARROW));

    // Over the frame, inside it: the text's rule.
    const RECT frame = ClientRectOf(controls[kFrame]);
    ::SendMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(frame.left + 3, frame.bottom - 3));
    EXPECT_FALSE(IsUnderlined(mail));
    EXPECT_FALSE(IsUnderlined(web));
}

// Bare frame area clears the underline and the picture lies within the frame, so a picture that
// lets the pointer through would clear it as well.
TEST_F(AboutWindowTest, ThePictureIsNoBareAreaOfTheFrame) {
    const HWND window = ShowModeless();
    ASSERT_NE(window, nullptr);
    const std::vector<HWND> controls = Controls(window);
    ::SendMessageA(controls[kMail], WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    ASSERT_TRUE(IsUnderlined(controls[kMail]));

    const RECT picture = ClientRectOf(controls[kPicture]);
    POINT screen{(picture.left + picture.right) / 2, (picture.top + picture.bottom) / 2};
    ::ClientToScreen(window, &screen);
    // A static control answers hit tests as transparent unless it has the SS_NOTIFY style, and the
    // pointer's messages then go to what lies beneath it.
    EXPECT_EQ(::WindowFromPoint(screen), controls[kPicture])
        << "the picture lets the pointer through to the window";
    ::SetCursorPos(screen.x, screen.y);
    // The condition never holds, so this simply handles messages for 300 ms, time enough for a
    // wrongly routed mouse move to do its work. The result is of no interest.
    PumpUntil([] { return false; }, 300);
    EXPECT_TRUE(IsUnderlined(controls[kMail])) << "the pointer over the picture took the underline";

    // The same real pointer over the frame's bare area does take it.
    const RECT frame = ClientRectOf(controls[kFrame]);
    POINT bare{frame.left + 3, frame.bottom - 3};
    ::ClientToScreen(window, &bare);
    ::SetCursorPos(bare.x, bare.y);
    // The counterpart to the wait above: it proves that moves of the real pointer do arrive here,
    // so the underline did not survive merely for want of messages.
    EXPECT_TRUE(PumpUntil([&] { return !IsUnderlined(controls[kMail]); }));
}

// The text label leaves room for the mail link with leading blanks, so their number has to suit
// the widths drawn on this system.
TEST_F(AboutWindowTest, TheMailLinkEndsABlankBeforeTheTextAfterIt) {
    const HWND window = ShowModeless();
    ASSERT_NE(window, nullptr);
    const std::vector<HWND> controls = Controls(window);
    const RECT mail = ClientRectOf(controls[kMail]);
    const RECT text = ClientRectOf(controls[kText]);

    // Where the text label draws the words after the link line's blanks.
    const std::wstring aboutText = WideText(controls[kText]);
    std::size_t lineStart = 0;
    for (int line = 1; line < kMailLinkLine; ++line)
        lineStart = aboutText.find(L'\r', lineStart) + 1;
    const std::size_t blanks = aboutText.find_first_not_of(L' ', lineStart) - lineStart;
    const WindowDc dc(controls[kText]);
    const auto font = reinterpret_cast<HFONT>(::SendMessageW(controls[kText], WM_GETFONT, 0, 0));
    // A new device context holds the system font; the label's own must be selected or the blanks
    // would be measured at the wrong width.
    const SelectedObject selected(dc.get(), font);
    SIZE run{};
    SIZE blank{};
    ASSERT_TRUE(::GetTextExtentPoint32W(dc.get(), std::wstring(blanks, L' ').c_str(),
                                        static_cast<int>(blanks), &run));
    ASSERT_TRUE(::GetTextExtentPoint32W(dc.get(), L" ", 1, &blank));
    // With blanks 4 pixels wide, 30 of them and a label starting at 100, the words begin at 220,
    // and the link may end at 216 at most.
    EXPECT_GE(text.left + run.cx, mail.right + blank.cx)
        << blanks << " blanks end " << text.left + run.cx << ", the link at " << mail.right;
}

// Only button-down messages are sent, with no release, so each of the three calls must come from
// the press itself.
TEST_F(AboutWindowTest, APressWithAnyButtonOpensTheLinkAtOnce) {
    const HWND window = ShowModeless();
    ASSERT_NE(window, nullptr);
    const std::vector<HWND> controls = Controls(window);
    ::SendMessageA(controls[kMail], WM_LBUTTONDOWN, MK_LBUTTON, 0);
    ::SendMessageA(controls[kWeb], WM_RBUTTONDOWN, MK_RBUTTON, 0);
    ::SendMessageA(controls[kMail], WM_MBUTTONDOWN, MK_MBUTTON, 0);
    ASSERT_EQ(shell.calls.size(), 3u);
    const std::string mailto = "mailto:" + facts.Maker.Email;
    EXPECT_EQ(shell.calls[0].target, mailto);
    EXPECT_EQ(shell.calls[1].target, facts.Maker.WebAddress);
    EXPECT_EQ(shell.calls[2].target, mailto);
    for (const OpenCall& call : shell.calls) {
        // The link is opened without an owner window, although the About window is up at the time.
        EXPECT_EQ(call.owner, 0u);
        EXPECT_EQ(call.folder, "C:\\");
    }
    EXPECT_TRUE(::IsWindow(window)) << "a link press closed the window";
}

struct PictureCase {
    std::string name;
    std::int32_t resource;
    // The bitmap expected on screen, which differs from the requested number where that number
    // names no bitmap.
    int shownBitmap;
};

class AboutPicture : public AboutWindowTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(AboutPicture, ShowsTheResourceOrElseTheInformationSign) {
    const PictureCase& c = GetParam();
    about.Rules().ShowAbout({"", c.resource, true, 0});
    ASSERT_NE(about.Handle(), nullptr);
    const HWND picture = Controls(about.Handle())[kPicture];
    const auto shown =
        reinterpret_cast<HBITMAP>(::SendMessageA(picture, STM_GETIMAGE, IMAGE_BITMAP, 0));
    ASSERT_NE(shown, nullptr);
    // The window loads a bitmap of its own, so the handles differ and the contents are compared.
    EXPECT_EQ(Pixels(shown), ResourcePixels(c.shownBitmap));
    RECT rect{};
    ::GetClientRect(picture, &rect);
    EXPECT_EQ(rect.right, 32);
    EXPECT_EQ(rect.bottom, 32);
}

const PictureCase kPictures[] = {
    {"NoneGivesTheSign", 0, IDB_INFORMATION},
    {"ABitmapOfTheProgram", IDB_OPEN, IDB_OPEN},
    {"ANumberWithoutBitmapGivesTheSign", 9999, IDB_INFORMATION},
    // Resource numbers are 16 bits: 65536 + 110 must not show bitmap 110.
    {"ANumberBeyond16BitsGivesTheSign", 65536 + IDB_OPEN, IDB_INFORMATION},
};
INSTANTIATE_TEST_SUITE_P(Resources, AboutPicture, ::testing::ValuesIn(kPictures),
                         testing::CaseName());

// A bitmap number is passed along with the icon, so this also shows that the icon wins when both
// are given.
TEST_F(AboutWindowTest, AGivenIconIsShownAsAnIcon) {
    const auto icon = ::LoadIconA(Instance(), MAKEINTRESOURCEA(IDI_APP));
    ASSERT_NE(icon, nullptr);
    about.Rules().ShowAbout({"", IDB_OPEN, true, reinterpret_cast<PictureHandle>(icon)});
    ASSERT_NE(about.Handle(), nullptr);
    const HWND picture = Controls(about.Handle())[kPicture];
    // STM_GETIMAGE returns the handle that the control holds, so equality means the icon itself is
    // shown and not a copy.
    EXPECT_EQ(::SendMessageA(picture, STM_GETIMAGE, IMAGE_ICON, 0),
              reinterpret_cast<LRESULT>(icon));
}

// Uses the real shell, and no window or browser appears because the target does not exist.
// OpenLink turns the shell's error code into the text compared here.
TEST(Win32LinkShell, AnswersTheShellsCodeForATargetThatIsNotThere) {
    Win32LinkShell shell;
    EXPECT_EQ(OpenLink(shell, 0, "Z:\\no such folder\\page.htm"), "File not found.");
}

}  // namespace
}  // namespace tagclean
