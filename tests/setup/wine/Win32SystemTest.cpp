#include <gtest/gtest.h>
#include <windows.h>

#include "setup/Admin.h"
#include "setup/WinVersion.h"
#include "setup/win32/Win32SystemInfo.h"

namespace tagclean::setup {
namespace {

// The record's fields land where the version rules read them: the same
// numbers as the packed answer of GetVersion.
TEST(Win32SystemInfo, TheVersionRecordAgreesWithGetVersion) {
    Win32SystemInfo system;
    VersionRecord record;
    ASSERT_TRUE(system.ReadVersion(record));
    const DWORD packed = ::GetVersion();
    EXPECT_EQ(record.Major, LOBYTE(LOWORD(packed)));
    EXPECT_EQ(record.Minor, HIBYTE(LOWORD(packed)));
    EXPECT_EQ(record.PlatformId, kVerPlatformWin32Nt);
    EXPECT_EQ(record.Build, HIWORD(packed));
}

TEST(Win32SystemInfo, NamesTheComputerAndTheUser) {
    Win32SystemInfo system;
    const std::string computer = LocalComputerName(system);
    EXPECT_FALSE(computer.empty());
    EXPECT_EQ(computer.find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos) << computer;
    EXPECT_FALSE(CurrentUserName(system).empty());
}

// What the start-up cases under Wine rest on: the account database never
// reports an administrator, so the gate asks for one.
TEST(Win32SystemInfo, WineReportsNoAdministrator) {
    Win32SystemInfo system;
    EXPECT_EQ(WindowsFamily(system), kFamilyNt6);
    EXPECT_FALSE(IsAdmin(system));
}

}  // namespace
}  // namespace tagclean::setup
