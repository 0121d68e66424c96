/*
 * Checks the path and folder reported for a loaded module: the running program, a system library,
 * an address that is no module, and a copy of the program loaded from a very deep folder. The last
 * test builds its folders on disk, loads the copy, and takes everything down again in reverse
 * order.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "platform/win32/Handles.h"
#include "platform/win32/ModulePath.h"

namespace tagclean {
namespace {

bool EndsWith(const std::string& text, const std::string& end) {
    // The length test comes first, since the subtraction would otherwise start before the text.
    // The comparison ignores case, as Windows file names do.
    return text.size() >= end.size() &&
           ::lstrcmpiA(text.c_str() + text.size() - end.size(), end.c_str()) == 0;
}

TEST(ModulePath, NamesTheProgramsOwnFileInFull) {
    const std::string path = ModulePath(nullptr);
    EXPECT_TRUE(EndsWith(path, "\\tagclean_platform_wine_tests.exe")) << path;
    // Skips the drive letter, which may be any: "C:\x" gives ":\".
    EXPECT_EQ(path.substr(1, 2), ":\\") << path;
}

TEST(ModulePath, NamesALoadedLibrary) {
    const std::string path = ModulePath(::GetModuleHandleA("kernel32.dll"));
    EXPECT_TRUE(EndsWith(path, "\\kernel32.dll")) << path;
}

TEST(ModulePath, IsEmptyForAModuleThatIsNotLoaded) {
    EXPECT_EQ(ModulePath(reinterpret_cast<HMODULE>(static_cast<INT_PTR>(0x10))), "");
}

TEST(ModuleFolder, IsThePathWithoutItsFileName) {
    const std::string path = ModulePath(nullptr);
    const std::string folder = ModuleFolder(nullptr);
    EXPECT_EQ(folder + "\\tagclean_platform_wine_tests.exe", path);
    EXPECT_NE(folder.back(), '\\');
}

// A module in a folder whose path is longer than MAX_PATH (this test program,
// copied and loaded as a library): its name comes whole, not cut to a first
// buffer. The wide calls set the test up: the ANSI ones stop at MAX_PATH.
TEST(ModulePath, FollowsAPathLongerThanMaxPath) {
    wchar_t temp[MAX_PATH] = {};
    ASSERT_NE(::GetTempPathW(MAX_PATH, temp), 0u);
    std::wstring folder = std::wstring(L"\\\\?\\") + temp + L"tagclean-long-path";
    std::vector<std::wstring> made;
    // CreateDirectoryW makes one level at a time, so each parent comes first. Every round adds 30
    // characters until the folder passes 300. A folder left by an earlier run is accepted.
    for (;;) {
        ASSERT_TRUE(::CreateDirectoryW(folder.c_str(), nullptr) ||
                    ::GetLastError() == ERROR_ALREADY_EXISTS)
            << ::GetLastError();
        made.push_back(folder);
        if (folder.size() > MAX_PATH + 40) break;
        folder += L"\\a-folder-name-of-thirty-chars";
    }
    wchar_t self[MAX_PATH] = {};
    ASSERT_NE(::GetModuleFileNameW(nullptr, self, MAX_PATH), 0u);
    const std::wstring copy = folder + L"\\copied.dll";
    ASSERT_TRUE(::CopyFileW(self, copy.c_str(), FALSE)) << ::GetLastError();
    {
        // Scoped so that the library is unloaded before its file is deleted; Windows keeps the
        // file of a loaded module from deletion.
        const UniqueLibrary library(::LoadLibraryW(copy.c_str()));
        ASSERT_TRUE(library) << ::GetLastError();
        const std::string path = ModulePath(library.get());
        EXPECT_GT(path.size(), static_cast<std::size_t>(MAX_PATH));
        EXPECT_TRUE(EndsWith(path, "\\a-folder-name-of-thirty-chars\\copied.dll")) << path;
    }
    ::DeleteFileW(copy.c_str());
    // Deepest first, because RemoveDirectoryW takes only empty folders.
    for (auto it = made.rbegin(); it != made.rend(); ++it) ::RemoveDirectoryW(it->c_str());
}

}  // namespace
}  // namespace tagclean
