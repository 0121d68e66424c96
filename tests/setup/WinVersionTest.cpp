/*
 * Feeds scripted version records to GetWinVersion and checks the returned family, the three
 * out-values and the message box. The main table runs from Win32s to Windows 10 and looks at the
 * first report line; the single tests after it pin the full report, quiet mode and a failed
 * version call. The last table asks IsNT5Family and IsNT6Family about the same record.
 */
#include <gtest/gtest.h>

#include <optional>

#include "setup/FakeSystem.h"
#include "setup/WinVersion.h"
#include "support/CaseName.h"
#include "support/Recorders.h"

namespace tagclean::setup {
namespace {

using tagclean::testing::RecordingMessages;
using testing::FakeSystemInfo;
using testing::Version;

// Differs from every number the tests expect, so an out-value that was never set can be told from
// one that was.
constexpr std::int32_t kUntouched = -99;

// One call of GetWinVersion, with out-values that show whether they were set.
class WinVersionCall {
  protected:
    std::int32_t Get(bool quiet) {
        return GetWinVersion(system, messages, major, minor, detail, quiet);
    }

    FakeSystemInfo system;
    RecordingMessages messages;
    std::int32_t major = kUntouched;
    std::int32_t minor = kUntouched;
    std::int32_t detail = kUntouched;
};

// One version record and what GetWinVersion must make of it. The family is the return value and
// the detail is a finer number: Windows 95 and 98 share family 3 but have details 2 and 7.
struct VersionCase {
    std::string name;
    VersionRecord record;
    std::string versionName;
    // Nothing: the caller's detail stays.
    std::optional<std::int32_t> detail;
    std::int32_t family;
};

void PrintTo(const VersionCase& row, std::ostream* out) { *out << row.name; }

class WinVersionTable : public WinVersionCall, public ::testing::TestWithParam<VersionCase> {};

TEST_P(WinVersionTable, NamesTheVersionAndItsFamily) {
    const VersionCase& row = GetParam();
    system.version = row.record;

    EXPECT_EQ(Get(false), row.family);
    // Major and minor are expected for every row, even the one whose build has no name.
    EXPECT_EQ(major, static_cast<std::int32_t>(row.record.Major));
    EXPECT_EQ(minor, static_cast<std::int32_t>(row.record.Minor));
    // A row without a detail expects the marker value, which proves that the caller's variable was
    // left alone.
    EXPECT_EQ(detail, row.detail.value_or(kUntouched));
    ASSERT_EQ(messages.shown.size(), 1u);
    const std::string& report = messages.shown[0].text;
    // The report's lines are parted by carriage returns, so the text before the first one is the
    // version name.
    EXPECT_EQ(report.substr(0, report.find('\r')), row.versionName);
}

constexpr std::uint32_t k9x = kVerPlatformWin32Windows;
constexpr std::uint32_t kNt = kVerPlatformWin32Nt;

// For Windows 95 the build picks the release: 0xFFFF0457 has the low half 0x0457, or 1111, and
// names OSR 2. An unlisted build such as 1000 gives an empty name and family 0. From major 7 on,
// or on an unlisted platform, the name is put together from the numbers with at least two digits
// for the minor: 10, 0 and 900 give "10.00.900", while 123 stays as it is. Platform 3 with version
// 5.1 is therefore not called XP.
INSTANTIATE_TEST_SUITE_P(
    EveryRow, WinVersionTable,
    ::testing::Values(
        VersionCase{"win32s", Version(kVerPlatformWin32s, 3, 11, 0), "Windows 3.11", 1, 2},
        VersionCase{"windows98", Version(k9x, 4, 10, 0x040A07CE), "Windows 98", 7, 3},
        VersionCase{"windowsMe", Version(k9x, 4, 90, 0x045A0BB8), "Windows 98", 7, 3},
        VersionCase{"windows95", Version(k9x, 4, 0, 950), "Windows 95", 2, 3},
        VersionCase{"osr1", Version(k9x, 4, 0, 951), "Windows 95 OSR 1", 3, 3},
        // The high 16 bits of a 95/98 build repeat the version; only the low ones count.
        VersionCase{"osr2HighBits", Version(k9x, 4, 0, 0x04000457), "Windows 95 OSR 2", 4, 3},
        VersionCase{"osr2OtherHighBits", Version(k9x, 4, 0, 0xFFFF0457), "Windows 95 OSR 2", 4, 3},
        VersionCase{"osr21", Version(k9x, 4, 3, 1212), "Windows 95 OSR 2.1", 5, 3},
        VersionCase{"osr25", Version(k9x, 4, 3, 1214), "Windows 95 OSR 2.5", 6, 3},
        VersionCase{"unnamed95Build", Version(k9x, 4, 0, 1000), "", std::nullopt, 0},
        VersionCase{"nt351", Version(kNt, 3, 51, 1057), "Windows NT", 9, 4},
        VersionCase{"nt4", Version(kNt, 4, 0, 1381), "Windows NT", 9, 4},
        VersionCase{"windows2000", Version(kNt, 5, 0, 2195), "Windows 2000", 10, 5},
        VersionCase{"xp", Version(kNt, 5, 1, 2600), "Windows XP", 11, 5},
        VersionCase{"server2003", Version(kNt, 5, 2, 3790), "Windows XP", 11, 5},
        VersionCase{"vista", Version(kNt, 6, 0, 6002), "Windows Vista", 12, 6},
        VersionCase{"windows7", Version(kNt, 6, 1, 7601), "Windows 7", 13, 6},
        VersionCase{"windows8", Version(kNt, 6, 2, 9200), "Windows 8", 14, 6},
        VersionCase{"windows81", Version(kNt, 6, 3, 9600), "Windows 8", 14, 6},
        VersionCase{"windows10", Version(kNt, 10, 0, 900), "Windows 10.00.900", 15, 7},
        VersionCase{"major7", Version(kNt, 7, 5, 1), "Windows 7.05.1", 15, 7},
        VersionCase{"threeDigitMinor", Version(kNt, 10, 123, 19045), "Windows 10.123.19045", 15, 7},
        VersionCase{"otherPlatform", Version(3, 5, 1, 2600), "Windows 5.01.2600", 15, 7}),
    tagclean::testing::CaseName{});

class GetWinVersionTest : public WinVersionCall, public ::testing::Test {};

TEST_F(GetWinVersionTest, ReportsFourLinesInTheirOwnBox) {
    // The blanks around the service pack text must be gone from the report.
    system.version = Version(kNt, 5, 1, 2600, "  Service Pack 3  ");
    Get(false);

    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "Windows XP\rBuildNumber: 2600\rPlatformId: 2\rCSDVersion: Service Pack 3");
    EXPECT_EQ(messages.shown[0].caption, "Windows Version");
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Information);
    EXPECT_EQ(messages.shown[0].buttons, MessageButtons::Ok);
}

TEST_F(GetWinVersionTest, ReportsTheWholeBuildFieldOfWindows95) {
    // The name comes from the low 16 bits, but the report prints the whole field: 0x04000457 is
    // 67109975. With no service pack the last line still appears, with nothing after its label.
    system.version = Version(k9x, 4, 0, 0x04000457);
    Get(false);

    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "Windows 95 OSR 2\rBuildNumber: 67109975\rPlatformId: 1\rCSDVersion: ");
}

TEST_F(GetWinVersionTest, QuietShowsNothing) {
    system.version = Version(kNt, 6, 1, 7601);
    // Quiet suppresses the box alone; the family is still worked out and returned.
    EXPECT_EQ(Get(true), 6);
    EXPECT_TRUE(messages.shown.empty());
}

// Family 0 is also the answer for an unnamed build. The difference is that here the major and
// minor stay untouched and no box appears.
TEST_F(GetWinVersionTest, AFailedVersionCallLeavesEverythingAsItWas) {
    // No version record: the call fails.
    EXPECT_EQ(Get(false), 0);
    EXPECT_EQ(major, kUntouched);
    EXPECT_EQ(minor, kUntouched);
    EXPECT_EQ(detail, kUntouched);
    EXPECT_TRUE(messages.shown.empty());
}

// A record of nothing makes the version call fail.
struct FamilyCase {
    std::string name;
    std::optional<VersionRecord> record;
    bool nt5;
    bool nt6;
};

void PrintTo(const FamilyCase& row, std::ostream* out) { *out << row.name; }

class FamilyTable : public ::testing::TestWithParam<FamilyCase> {};

// Both questions are put to one system, so a row also shows that the two families do not overlap.
TEST_P(FamilyTable, TellsTheNtFamilies) {
    FakeSystemInfo system;
    system.version = GetParam().record;
    EXPECT_EQ(IsNT5Family(system), GetParam().nt5);
    EXPECT_EQ(IsNT6Family(system), GetParam().nt6);
}

// The families go by major version on the NT platform: 5.x is one and 6.x the other. NT 4 and
// Windows 10 belong to neither, nor does Windows 98. A version that cannot be read answers false
// to both.
INSTANTIATE_TEST_SUITE_P(
    Families, FamilyTable,
    ::testing::Values(FamilyCase{"nt4", Version(kNt, 4, 0, 1381), false, false},
                      FamilyCase{"windows2000", Version(kNt, 5, 0, 2195), true, false},
                      FamilyCase{"xp", Version(kNt, 5, 2, 3790), true, false},
                      FamilyCase{"vista", Version(kNt, 6, 0, 6002), false, true},
                      FamilyCase{"windows8", Version(kNt, 6, 3, 9600), false, true},
                      FamilyCase{"windows10", Version(kNt, 10, 0, 19045), false, false},
                      FamilyCase{"windows98", Version(k9x, 4, 10, 1998), false, false},
                      FamilyCase{"unreadable", std::nullopt, false, false}),
    tagclean::testing::CaseName{});

}  // namespace
}  // namespace tagclean::setup
