#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "platform/win32/WindowBase.h"

namespace tagclean {
namespace {

constexpr UINT kAsk = WM_APP + 1;
constexpr LRESULT kAnswer = 42;

HINSTANCE Instance() { return ::GetModuleHandleA(nullptr); }

// A window that records its messages and answers kAsk.
class RecordingWindow final : public WindowBase {
  public:
    static constexpr const char* kClassName = "TagCleanerTest.RecordingWindow";

    static bool Register() {
        WNDCLASSEXA windowClass{};
        windowClass.hInstance = Instance();
        windowClass.lpszClassName = kClassName;
        return RegisterWindowClass(windowClass);
    }

    bool Create() {
        return CreateOwnWindow(0, kClassName, "", WS_POPUP, {0, 0, 40, 30}, nullptr, Instance());
    }
    using WindowBase::Handle;

    std::vector<UINT> messages;
    // Whether Handle() named the window while each message was handled.
    bool handleKnownThroughout = true;

  private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        messages.push_back(message);
        if (Handle() == nullptr) handleKnownThroughout = false;
        return message == kAsk ? kAnswer : Default(message, wParam, lParam);
    }
};

class WindowBaseTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(RecordingWindow::Register()) << ::GetLastError(); }
};

TEST_F(WindowBaseTest, TheObjectHasEveryMessageFromCreationToTheEnd) {
    RecordingWindow window;
    ASSERT_TRUE(window.Create()) << ::GetLastError();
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
    EXPECT_EQ(::SendMessageA(handle, kAsk, 0, 0), 0);
    EXPECT_TRUE(::DestroyWindow(handle));
}

TEST_F(WindowBaseTest, RegisteringTheClassAgainIsAccepted) {
    EXPECT_TRUE(RecordingWindow::Register());
}

TEST(WindowBaseRegistration, AClassTheSystemRefusesIsReportedWithItsError) {
    WNDCLASSEXA windowClass{};
    windowClass.hInstance = Instance();
    const std::string tooLong(300, 'x');
    windowClass.lpszClassName = tooLong.c_str();
    ::SetLastError(0);
    EXPECT_FALSE(WindowBase::RegisterWindowClass(windowClass));
    EXPECT_NE(::GetLastError(), 0u);
}

// A window of a class that others create windows of: each makes its own object.
class SelfOwned final : public WindowBase {
  public:
    static constexpr const char* kClassName = "TagCleanerTest.SelfOwned";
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
    const HWND first = ::CreateWindowExA(0, SelfOwned::kClassName, "", WS_POPUP, 0, 0, 10, 10,
                                         nullptr, nullptr, Instance(), &creatorsOwn);
    const HWND second = ::CreateWindowExA(0, SelfOwned::kClassName, "", WS_POPUP, 0, 0, 10, 10,
                                          nullptr, nullptr, Instance(), nullptr);
    ASSERT_NE(first, nullptr) << ::GetLastError();
    ASSERT_NE(second, nullptr) << ::GetLastError();
    EXPECT_EQ(SelfOwned::alive, 2);
    EXPECT_EQ(::SendMessageA(first, kAsk, 0, 0), kAnswer);

    ::DestroyWindow(first);
    EXPECT_EQ(SelfOwned::alive, 1);
    ::DestroyWindow(second);
    EXPECT_EQ(SelfOwned::alive, 0);
}

}  // namespace
}  // namespace tagclean
