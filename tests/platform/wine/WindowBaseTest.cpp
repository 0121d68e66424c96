/*
 * Checks how a window's messages find their C++ object, from creation to destruction, and what
 * happens when a handler throws or the object dies first. Small window classes record what they
 * receive and answer one private message with a known number, so an answer shows whether the
 * object or the default procedure replied. The same is done for edit controls subclassed by their
 * owner, and for windows that create and delete their own object. A window class must be
 * registered before any window of it is created, which the fixture does for most tests.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32/WindowBase.h"

namespace tagclean {
namespace {

// Numbers from WM_APP up are left to applications, so the system sends none of these on its own.
constexpr UINT kAsk = WM_APP + 1;
// Not 0, which is what the default procedure answers to a message it does not know.
constexpr LRESULT kAnswer = 42;
// A message whose handler throws, as one that wants memory does.
constexpr UINT kFail = WM_APP + 2;

HINSTANCE Instance() { return ::GetModuleHandleA(nullptr); }

// A window that records its messages and answers kAsk.
class RecordingWindow final : public WindowBase {
  public:
    static constexpr const char* kClassName = "TagCleanerTest.RecordingWindow";

    // Fills in only the instance and the name; the window procedure is left to
    // RegisterWindowClass.
    static bool Register() {
        WNDCLASSEXA windowClass{};
        windowClass.hInstance = Instance();
        windowClass.lpszClassName = kClassName;
        return RegisterWindowClass(windowClass);
    }

    // A popup without WS_VISIBLE, so nothing appears on the screen while the tests run.
    bool Create() {
        return CreateOwnWindow(0, kClassName, "", WS_POPUP, {0, 0, 40, 30}, nullptr, Instance());
    }
    using WindowBase::Handle;

    std::vector<UINT> messages;
    // Whether Handle() named the window while each message was handled.
    bool handleKnownThroughout = true;
    // The handler of this message throws too.
    UINT alsoFailing = 0;
    // The messages whose handler failed, as the window was told of them.
    std::vector<UINT> failures;

  private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        // Recorded before anything can throw, so a message whose handler fails is in the list too.
        messages.push_back(message);
        // Covers both ends: the handle must be known by WM_NCCREATE and still be known during
        // WM_NCDESTROY.
        if (Handle() == nullptr) handleKnownThroughout = false;
        if (message == kFail || message == alsoFailing) throw std::bad_alloc();
        return message == kAsk ? kAnswer : Default(message, wParam, lParam);
    }
    void OnHandlerFailure(UINT message) override { failures.push_back(message); }
};

class WindowBaseTest : public ::testing::Test {
  protected:
    // Runs before each test while the class stays registered in the process, so it relies on a
    // repeated registration being accepted.
    void SetUp() override { ASSERT_TRUE(RecordingWindow::Register()) << ::GetLastError(); }
};

TEST_F(WindowBaseTest, TheObjectHasEveryMessageFromCreationToTheEnd) {
    RecordingWindow window;
    ASSERT_TRUE(window.Create()) << ::GetLastError();
    // Kept apart, because Handle() is null once the window is destroyed.
    const HWND handle = window.Handle();
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(::SendMessageA(handle, kAsk, 0, 0), kAnswer);

    ::DestroyWindow(handle);
    EXPECT_EQ(window.Handle(), nullptr);
    ASSERT_FALSE(window.messages.empty());
    EXPECT_EQ(window.messages.front(), static_cast<UINT>(WM_NCCREATE));
    EXPECT_EQ(window.messages.back(), static_cast<UINT>(WM_NCDESTROY));
    EXPECT_TRUE(window.handleKnownThroughout);
}

TEST_F(WindowBaseTest, UserDataStaysTheCreatorsToUse) {
    RecordingWindow window;
    ASSERT_TRUE(window.Create()) << ::GetLastError();
    // The slot still holds the system's initial 0, so the base keeps its link to the object
    // elsewhere. Writing 7 there must not break that link, which the kAsk below confirms.
    EXPECT_EQ(::GetWindowLongPtrA(window.Handle(), GWLP_USERDATA), 0);
    ::SetWindowLongPtrA(window.Handle(), GWLP_USERDATA, 7);
    EXPECT_EQ(::SendMessageA(window.Handle(), kAsk, 0, 0), kAnswer);
    ::DestroyWindow(window.Handle());
}

TEST_F(WindowBaseTest, AWindowThatOutlivesItsObjectGetsTheDefaultAnswer) {
    HWND handle = nullptr;
    {
        RecordingWindow window;
        ASSERT_TRUE(window.Create()) << ::GetLastError();
        handle = window.Handle();
    }
    // The object is gone but its window is not. 0 is the default answer; 42 would mean that the
    // dead object had been called.
    EXPECT_EQ(::SendMessageA(handle, kAsk, 0, 0), 0);
    EXPECT_TRUE(::DestroyWindow(handle));
}

TEST_F(WindowBaseTest, AHandlerThatThrowsIsToldAndTheWindowGoesOn) {
    RecordingWindow window;
    ASSERT_TRUE(window.Create()) << ::GetLastError();
    // The exception must not travel out through the system's message dispatch. It ends in the
    // base, which reports the message and answers 0.
    EXPECT_EQ(::SendMessageA(window.Handle(), kFail, 0, 0), 0);
    EXPECT_EQ(window.failures, std::vector<UINT>{kFail});
    EXPECT_EQ(::SendMessageA(window.Handle(), kAsk, 0, 0), kAnswer);
    ::DestroyWindow(window.Handle());
}

TEST_F(WindowBaseTest, AWindowWhoseCreationThrowsIsNotMade) {
    RecordingWindow window;
    // Set before Create, since WM_CREATE is handled while that call is still running. Here a
    // failure has to end the creation, unlike kFail, after which the window lives on.
    window.alsoFailing = WM_CREATE;
    EXPECT_FALSE(window.Create());
    EXPECT_EQ(window.failures, std::vector<UINT>{WM_CREATE});
    EXPECT_EQ(window.Handle(), nullptr);
}

TEST_F(WindowBaseTest, RegisteringTheClassAgainIsAccepted) {
    // SetUp has already registered the class in this test, so this is a repeat.
    EXPECT_TRUE(RecordingWindow::Register());
}

TEST(WindowBaseRegistration, AClassTheSystemRefusesIsReportedWithItsError) {
    WNDCLASSEXA windowClass{};
    windowClass.hInstance = Instance();
    // Windows allows a class name of at most 256 characters, so 300 are refused.
    const std::string tooLong(300, 'x');
    windowClass.lpszClassName = tooLong.c_str();
    ::SetLastError(0);
    EXPECT_FALSE(WindowBase::RegisterWindowClass(windowClass));
    EXPECT_NE(::GetLastError(), 0u);
}

// A window whose child edit boxes are subclassed: it answers kAsk for them
// and records which control each message came from.
class ControlOwner final : public WindowBase {
  public:
    bool Create() {
        // Borrows the class of RecordingWindow, which the fixture registers: the object behind a
        // window is settled per window, not per class.
        return CreateOwnWindow(0, RecordingWindow::kClassName, "", WS_POPUP, {0, 0, 200, 100},
                               nullptr, Instance());
    }
    HWND AddEdit(int id) {
        // For a child window the menu argument carries the control's id, which GetDlgCtrlID reads
        // back later.
        const HWND edit = ::CreateWindowExA(0, "EDIT", "", WS_CHILD, 0, 0, 100, 20, Handle(),
                                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                            Instance(), nullptr);
        // The control's id also serves as the subclass id. A failed creation is returned as null,
        // for the test to report.
        if (edit != nullptr) SubclassControl(edit, static_cast<UINT_PTR>(id));
        return edit;
    }
    using WindowBase::Handle;

    std::vector<std::pair<HWND, UINT>> controlMessages;
    std::vector<UINT> failures;

  private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        return Default(message, wParam, lParam);
    }
    LRESULT HandleControlMessage(HWND control, UINT message, WPARAM wParam,
                                 LPARAM lParam) override {
        controlMessages.emplace_back(control, message);
        if (message == kFail) throw std::bad_alloc();
        // Adding the id tells the controls apart: edit 1 answers 43 and edit 2 answers 44.
        if (message == kAsk) return kAnswer + ::GetDlgCtrlID(control);
        // The base's version hands the message to the control's own procedure; without this call
        // the edit would neither store nor return its text.
        return WindowBase::HandleControlMessage(control, message, wParam, lParam);
    }
    void OnHandlerFailure(UINT message) override { failures.push_back(message); }
};

TEST_F(WindowBaseTest, ASubclassedControlsMessagesReachTheOwnerFirst) {
    ControlOwner owner;
    ASSERT_TRUE(owner.Create()) << ::GetLastError();
    const HWND first = owner.AddEdit(1);
    const HWND second = owner.AddEdit(2);
    ASSERT_NE(first, nullptr) << ::GetLastError();
    ASSERT_NE(second, nullptr) << ::GetLastError();

    EXPECT_EQ(::SendMessageA(first, kAsk, 0, 0), kAnswer + 1);
    EXPECT_EQ(::SendMessageA(second, kAsk, 0, 0), kAnswer + 2);
    // A handler that throws is told, and the control goes on.
    EXPECT_EQ(::SendMessageA(first, kFail, 0, 0), 0);
    EXPECT_EQ(owner.failures, std::vector<UINT>{kFail});
    EXPECT_EQ(::SendMessageA(first, kAsk, 0, 0), kAnswer + 1);
    // What the owner passes on, the control's own procedure handles.
    ::SendMessageA(first, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("typed"));
    char text[16] = {};
    ::SendMessageA(first, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, "typed");
    const std::pair<HWND, UINT> setText{first, WM_SETTEXT};
    EXPECT_NE(std::find(owner.controlMessages.begin(), owner.controlMessages.end(), setText),
              owner.controlMessages.end());

    // The control's end is the subclass's end: nothing reaches the owner after it.
    ::DestroyWindow(first);
    ASSERT_FALSE(owner.controlMessages.empty());
    // WM_NCDESTROY is the last message a window gets, so it must also be the last one recorded for
    // this control.
    EXPECT_EQ(owner.controlMessages.back(), (std::pair<HWND, UINT>{first, WM_NCDESTROY}));
    // The other control is still subclassed after the first one's end.
    EXPECT_EQ(::SendMessageA(second, kAsk, 0, 0), kAnswer + 2);
    ::DestroyWindow(owner.Handle());
}

// A window of a class that others create windows of: each makes its own object.
class SelfOwned final : public WindowBase {
  public:
    static constexpr const char* kClassName = "TagCleanerTest.SelfOwned";
    // Counts living objects. The test never holds a pointer to one, so this is how it sees them
    // made and deleted.
    static inline int alive = 0;

    SelfOwned() { ++alive; }
    ~SelfOwned() override { --alive; }

  private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        return message == kAsk ? kAnswer : Default(message, wParam, lParam);
    }
};

TEST(SelfOwnedWindow, MakesItsObjectAtCreationAndDeletesItAtTheEnd) {
    WNDCLASSEXA windowClass{};
    windowClass.hInstance = Instance();
    windowClass.lpszClassName = SelfOwned::kClassName;
    ASSERT_TRUE(WindowBase::RegisterSelfOwnedClass<SelfOwned>(windowClass)) << ::GetLastError();

    // The creator's parameter is the creator's: the window does not take it.
    int creatorsOwn = 0;
    // One window gets a creation parameter that points to a plain int and the other gets null.
    // Both must work, so the base may not read the parameter as a pointer to its object.
    const HWND first = ::CreateWindowExA(0, SelfOwned::kClassName, "", WS_POPUP, 0, 0, 10, 10,
                                         nullptr, nullptr, Instance(), &creatorsOwn);
    const HWND second = ::CreateWindowExA(0, SelfOwned::kClassName, "", WS_POPUP, 0, 0, 10, 10,
                                          nullptr, nullptr, Instance(), nullptr);
    ASSERT_NE(first, nullptr) << ::GetLastError();
    ASSERT_NE(second, nullptr) << ::GetLastError();
    EXPECT_EQ(SelfOwned::alive, 2);
    EXPECT_EQ(::SendMessageA(first, kAsk, 0, 0), kAnswer);

    ::DestroyWindow(first);
    // Only the object of the destroyed window goes; the other stays until its own window ends.
    EXPECT_EQ(SelfOwned::alive, 1);
    ::DestroyWindow(second);
    EXPECT_EQ(SelfOwned::alive, 0);
}

}  // namespace
}  // namespace tagclean
