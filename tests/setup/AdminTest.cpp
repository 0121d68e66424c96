/*
 * Checks the administrator test and the two name lookups against a fake system that holds a
 * version, names and accounts and records the calls made to it. On the NT platform the answer
 * comes from an account query by computer and user name; on the other platforms, or when the
 * version cannot be read, everyone passes without a query. The fake also keeps track of the
 * buffers it hands out, so a leaked or wrongly freed one fails the test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "setup/Admin.h"
#include "setup/FakeSystem.h"
#include "support/CaseName.h"

namespace tagclean::setup {
namespace {

using testing::FakeSystemInfo;
using testing::Version;

using Account = FakeSystemInfo::Account;

constexpr std::uint32_t kNerrUserNotFound = 2221;

struct AccountCase {
    std::string name;
    std::optional<Account> account;  // nothing: the user is unknown
    bool admin;
};

// GoogleTest finds this by the argument's namespace, so it must stay beside the type; a failure
// then shows the row's name instead of its raw bytes.
void PrintTo(const AccountCase& row, std::ostream* out) { *out << row.name; }

// The same answers on every family of the NT line.
class IsAdminOnNt : public ::testing::TestWithParam<AccountCase> {};

TEST_P(IsAdminOnNt, AsksTheAccountDatabase) {
    const VersionRecord families[] = {
        Version(kVerPlatformWin32Nt, 4, 0, 1381), Version(kVerPlatformWin32Nt, 5, 1, 2600),
        Version(kVerPlatformWin32Nt, 6, 1, 7601), Version(kVerPlatformWin32Nt, 10, 0, 900)};
    for (const VersionRecord& family : families) {
        SCOPED_TRACE("version " + std::to_string(family.Major) + "." +
                     std::to_string(family.Minor));
        // A new fake for each family: calls and buffers left from the one before could satisfy or
        // spoil the checks below.
        FakeSystemInfo system;
        system.version = family;
        system.computerName = "build-Pc";
        system.userName = "ada";
        // The unknownUser row adds no account, so the query itself has to fail.
        if (GetParam().account) system.accounts["ada"] = *GetParam().account;

        EXPECT_EQ(IsAdmin(system), GetParam().admin);
        // The server is the bare computer name in capitals.
        EXPECT_NE(std::find(system.calls.begin(), system.calls.end(), "account BUILD-PC ada 3"),
                  system.calls.end());
        // Holds for the failing rows too: whatever the status, a buffer that was handed out has
        // gone back.
        EXPECT_EQ(system.BuffersHeld(), 0u);
        EXPECT_EQ(system.BadFrees(), 0);
    }
}

// Only success together with a buffer that says administrator gives true. The failureWithBuffer
// row carries the administrator's privilege on purpose: code that read the buffer despite the
// status would answer true and fail the row.
INSTANTIATE_TEST_SUITE_P(
    Accounts, IsAdminOnNt,
    ::testing::Values(
        AccountCase{"administrator", Account{kNerrSuccess, kUserPrivAdmin}, true},
        AccountCase{"user", Account{kNerrSuccess, kUserPrivUser}, false},
        AccountCase{"guest", Account{kNerrSuccess, kUserPrivGuest}, false},
        AccountCase{"unknownUser", std::nullopt, false},
        // A failure that still hands a buffer back: it is freed, and not read.
        AccountCase{"failureWithBuffer", Account{kNerrUserNotFound, kUserPrivAdmin}, false},
        AccountCase{"successWithoutBuffer", Account{kNerrSuccess, std::nullopt}, false}),
    tagclean::testing::CaseName{});

struct FreePassCase {
    std::string name;
    // Nothing here means that the version cannot be read.
    std::optional<VersionRecord> version;
};

void PrintTo(const FreePassCase& row, std::ostream* out) { *out << row.name; }

class IsAdminOutsideNt : public ::testing::TestWithParam<FreePassCase> {};

TEST_P(IsAdminOutsideNt, LetsEveryoneInWithoutAQuery) {
    FakeSystemInfo system;
    system.version = GetParam().version;
    EXPECT_TRUE(IsAdmin(system));
    // The whole list is compared, so even a lookup of a name after the version would fail the row.
    EXPECT_EQ(system.calls, std::vector<std::string>{"version"});
}

INSTANTIATE_TEST_SUITE_P(
    Families, IsAdminOutsideNt,
    ::testing::Values(FreePassCase{"win32s", Version(kVerPlatformWin32s, 3, 11, 0)},
                      FreePassCase{"windows95", Version(kVerPlatformWin32Windows, 4, 0, 950)},
                      FreePassCase{"windows98", Version(kVerPlatformWin32Windows, 4, 10, 1998)},
                      FreePassCase{"unnamed95Build", Version(kVerPlatformWin32Windows, 4, 0, 7)},
                      FreePassCase{"unreadableVersion", std::nullopt}),
    tagclean::testing::CaseName{});

TEST(IsAdmin, WithoutAUserNameTheQueryFails) {
    FakeSystemInfo system;
    system.version = Version(kVerPlatformWin32Nt, 6, 1, 7601);
    system.userName.reset();
    // An administrator's account exists, but under a name the query never gives, so it must not
    // decide the answer.
    system.accounts["root"] = {kNerrSuccess, kUserPrivAdmin};

    EXPECT_FALSE(IsAdmin(system));
    // The query still goes out, with an empty user name between the two spaces. VM is the fake's
    // own computer name, as this test sets none.
    EXPECT_EQ(system.calls.back(), "account VM  3");
}

TEST(Names, ComputerNameInCapitals) {
    FakeSystemInfo system;
    system.computerName = "vm-Build.1";
    EXPECT_EQ(LocalComputerName(system), "VM-BUILD.1");
    // Every letter, not only a to z: büro-wien-ß gives BÜRO-WIEN-ß (ß has
    // no capital of its own).
    system.computerName = "b\xC3\xBCro-wien-\xC3\x9F";
    EXPECT_EQ(LocalComputerName(system), "B\xC3\x9CRO-WIEN-\xC3\x9F");
    // A name that cannot be read becomes an empty one, the same as for the user name below.
    system.computerName.reset();
    EXPECT_EQ(LocalComputerName(system), "");
}

TEST(Names, CurrentUserName) {
    FakeSystemInfo system;
    system.userName = "Ada Lovelace";
    EXPECT_EQ(CurrentUserName(system), "Ada Lovelace");

    system.userName = "";
    EXPECT_EQ(CurrentUserName(system), "");

    system.userName.reset();
    EXPECT_EQ(CurrentUserName(system), "");

    // 254 characters and the zero fill the buffer of 255; one more does not fit.
    system.userName = std::string(254, 'u');
    EXPECT_EQ(CurrentUserName(system), std::string(254, 'u'));
    system.userName = std::string(255, 'u');
    // A name too long for the buffer comes back empty, not cut to 254 characters.
    EXPECT_EQ(CurrentUserName(system), "");
}

}  // namespace
}  // namespace tagclean::setup
