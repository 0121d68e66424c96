/*
 * Loads the control through the program's own loader in its two steps, `Load` and then
 * `Initialize`. One test creates a real button afterwards; the other shows that a library may load
 * and still fail at the second step, with the system's code and text in `error`.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "flatbtn/ControlFile.h"
#include "flatbtn/win32/FlatButton.h"
#include "flatbtn/win32/FlatButtonLibrary.h"
#include "platform/win32/ModulePath.h"

namespace tagclean::flatbtn {
namespace {

// The control lies beside this test program, as it lies beside tagclean.exe.
TEST(FlatButtonLibrary, LoadsTheControlThatMakesTheButtons) {
    SystemError error;
    FlatButtonLibrary library =
        FlatButtonLibrary::Load(ModuleFolder(nullptr) + "\\" + kFlatButtonFile, error);
    ASSERT_TRUE(library) << error.Code << " " << error.Description;
    ASSERT_TRUE(library.Initialize(error)) << error.Code << " " << error.Description;

    // The window class is there only after `Initialize` has succeeded, hence the order. A popup
    // needs no parent window.
    const HWND button = ::CreateWindowExA(0, FLATBUTTON_CLASS, "Open", WS_POPUP, 0, 0, 40, 20,
                                          nullptr, nullptr, ::GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(button, nullptr) << ::GetLastError();
    ::DestroyWindow(button);
}

TEST(FlatButtonLibrary, AFileWithoutTheButtonsGivesTheSystemsReason) {
    char folder[MAX_PATH] = {};
    const UINT length = ::GetSystemDirectoryA(folder, MAX_PATH);
    SystemError error;
    // This library is present on the system, so loading succeeds and the error can come only from
    // the entry point it lacks.
    FlatButtonLibrary library =
        FlatButtonLibrary::Load(std::string(folder, length) + "\\kernel32.dll", error);
    ASSERT_TRUE(library) << error.Description;
    EXPECT_FALSE(library.Initialize(error));
    EXPECT_EQ(error.Code, ERROR_PROC_NOT_FOUND);
    EXPECT_FALSE(error.Description.empty());
    EXPECT_NE(error.Description.back(), '\n') << "a message line keeps no line end";
}

}  // namespace
}  // namespace tagclean::flatbtn
