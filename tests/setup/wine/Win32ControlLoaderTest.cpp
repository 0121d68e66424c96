/*
 * Loads real libraries through Win32ControlLoader and checks its two steps: Load gives back a
 * library or null, and RegisterServer on that library then calls the entry point or fails. One
 * SystemError goes through both steps and carries the system's code and text for whichever failed.
 * The paths are full ones, built from the folder of the test program, the system folder or the
 * temporary folder.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include "platform/win32/ModulePath.h"
#include "setup/win32/Win32ControlLoader.h"

namespace tagclean::setup {
namespace {

// register_probe.dll lies beside this test program.
std::string ProbePath() { return ModuleFolder(nullptr) + "\\register_probe.dll"; }

std::string SystemLibrary(const char* name) {
    char folder[MAX_PATH] = {};
    const UINT length = ::GetSystemDirectoryA(folder, MAX_PATH);
    return std::string(folder, length) + "\\" + name;
}

TEST(Win32ControlLoader, CallsTheControlsDllRegisterServer) {
    Win32ControlLoader loader;
    SystemError error;
    const std::unique_ptr<ControlLibrary> control = loader.Load(ProbePath(), error);
    ASSERT_TRUE(control) << error.Code << " " << error.Description;
    std::int32_t result = 0;
    // True means that the call was made, not that the control accepted it: the probe's answer has
    // its top bit set, a failed HRESULT, and still arrives through `result`.
    ASSERT_TRUE(control->RegisterServer(result, error)) << error.Description;
    EXPECT_EQ(static_cast<std::uint32_t>(result), 0x8004CAFEu);
}

TEST(Win32ControlLoader, AFileWithoutTheEntryPointGivesTheSystemsReason) {
    Win32ControlLoader loader;
    SystemError error;
    // kernel32.dll loads but exports no DllRegisterServer, so the failure comes at the second
    // step.
    const std::unique_ptr<ControlLibrary> library =
        loader.Load(SystemLibrary("kernel32.dll"), error);
    ASSERT_TRUE(library) << error.Description;
    std::int32_t result = 0;
    EXPECT_FALSE(library->RegisterServer(result, error));
    EXPECT_EQ(error.Code, ERROR_PROC_NOT_FOUND);
    EXPECT_FALSE(error.Description.empty());
}

TEST(Win32ControlLoader, AMissingFileGivesTheSystemsReason) {
    Win32ControlLoader loader;
    SystemError error;
    EXPECT_FALSE(loader.Load(ModuleFolder(nullptr) + "\\no-such-folder\\FLATBTN.OCX", error));
    EXPECT_EQ(error.Code, ERROR_MOD_NOT_FOUND);
    EXPECT_FALSE(error.Description.empty());
}

// A control file planted in the current folder is never taken for the one
// that the full path names.
TEST(Win32ControlLoader, LoadsOnlyTheFileTheFullPathNames) {
    char temp[MAX_PATH] = {};
    ASSERT_NE(::GetTempPathA(MAX_PATH, temp), 0u);
    const std::string planted = std::string(temp) + "tagclean-planted-control";
    ::CreateDirectoryA(planted.c_str(), nullptr);
    const std::string plantedFile = planted + "\\FLATBTN.OCX";
    // The planted copy is a library that does load, so a search of the current folder would
    // succeed and show up in `loaded`.
    ASSERT_TRUE(::CopyFileA(ProbePath().c_str(), plantedFile.c_str(), FALSE)) << ::GetLastError();
    char previous[MAX_PATH] = {};
    ::GetCurrentDirectoryA(MAX_PATH, previous);
    ASSERT_TRUE(::SetCurrentDirectoryA(planted.c_str()));

    Win32ControlLoader loader;
    SystemError error;
    // Only the outcome is kept, so that the folder is restored and the copy deleted before the
    // checks.
    const bool loaded = loader.Load(ModuleFolder(nullptr) + "\\FLATBTN.OCX", error) != nullptr;

    ::SetCurrentDirectoryA(previous);
    ::DeleteFileA(plantedFile.c_str());
    ::RemoveDirectoryA(planted.c_str());
    EXPECT_FALSE(loaded);
    EXPECT_EQ(error.Code, ERROR_MOD_NOT_FOUND);
}

}  // namespace
}  // namespace tagclean::setup
