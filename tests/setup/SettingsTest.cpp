/*
 * Checks that the settings functions turn an application, a section and a name into a registry
 * place, and that they hand settings back as text. Writes go through a RegistryStore into a
 * registry in memory, where the tests look at the raw result. Reads run the other way: a table
 * plants raw bytes of different kinds and compares the text that comes out.
 */
#include <gtest/gtest.h>

#include "setup/InMemoryRegistry.h"
#include "setup/Settings.h"
#include "support/CaseName.h"
#include "support/Recorders.h"

namespace tagclean::setup {
namespace {

using tagclean::testing::RecordingLog;
using testing::DwordBytes;
using testing::InMemoryRegistry;
using testing::TextBytes;

// The application's area, as SettingsKeyPath builds it, followed by the section "Options".
const std::string kKey = "Software\\VB and VBA Program Settings\\Tag Cleaner\\Options";

TEST(Settings, TheAreaIsNamedAfterTheApplication) {
    EXPECT_EQ(SettingsKeyPath("Tag Cleaner"), "Software\\VB and VBA Program Settings\\Tag Cleaner");
}

TEST(Settings, MachineAndUserSettingsLiveUnderTheirRoots) {
    InMemoryRegistry registry;
    RecordingLog log;
    RegistryStore store(registry, log);

    // Both roots get the same path and name but different texts, so a mix-up of the roots would
    // show in the checks below.
    EXPECT_TRUE(SaveMachineSetting(store, "Tag Cleaner", "Options", "Mode", "machine"));
    EXPECT_TRUE(SaveUserSetting(store, "Tag Cleaner", "Options", "Mode", "user"));

    const auto machine = registry.Find(kHkeyLocalMachine, kKey, "Mode");
    const auto user = registry.Find(kHkeyCurrentUser, kKey, "Mode");
    ASSERT_TRUE(machine && user);
    EXPECT_EQ(machine->kind, kRegSz);
    EXPECT_EQ(machine->data, TextBytes("machine"));
    EXPECT_EQ(user->data, TextBytes("user"));
    EXPECT_EQ(GetMachineSetting(store, "Tag Cleaner", "Options", "Mode", ""), "machine");
    EXPECT_EQ(GetUserSetting(store, "Tag Cleaner", "Options", "Mode", ""), "user");
}

TEST(Settings, AWriteThatFailsAnswersFalse) {
    InMemoryRegistry registry;
    // Saving has to create keys below Software, and this denial stops it. The failure surfaces
    // twice: as false to the caller and as one entry in the store's log.
    registry.Deny(kHkeyLocalMachine, "Software", kKeyCreateSubKey);
    RecordingLog log;
    RegistryStore store(registry, log);
    EXPECT_FALSE(SaveMachineSetting(store, "Tag Cleaner", "Options", "Mode", "x"));
    EXPECT_EQ(log.entries.size(), 1u);
}

// When stored is false, kind and data are not used.
struct SettingCase {
    std::string name;
    bool stored;
    RegKind kind;
    RegBytes data;
    std::string expected;
};

void PrintTo(const SettingCase& row, std::ostream* out) { *out << row.name; }

class SettingAsText : public ::testing::TestWithParam<SettingCase> {};

TEST_P(SettingAsText, ReadsEveryKindAsText) {
    const SettingCase& row = GetParam();
    InMemoryRegistry registry;
    // The key exists even for the missing row, so that row tests an absent value and not an absent
    // key.
    registry.PutKey(kHkeyCurrentUser, kKey);
    if (row.stored) registry.PutValue(kHkeyCurrentUser, kKey, "Mode", row.kind, row.data);
    RecordingLog log;
    RegistryStore store(registry, log);
    EXPECT_EQ(GetUserSetting(store, "Tag Cleaner", "Options", "Mode", "fallback"), row.expected);
}

// The fallback appears for a missing value and also for an empty text. A value that is there but
// gives no usable text, such as 1024 characters, a list of two texts or an unknown kind, gives an
// empty string instead. A list of one text reads as that text, and kRegNone without data reads as
// "0".
INSTANTIATE_TEST_SUITE_P(
    Kinds, SettingAsText,
    ::testing::Values(SettingCase{"missing", false, kRegSz, {}, "fallback"},
                      SettingCase{"text", true, kRegSz, TextBytes("yes"), "yes"},
                      SettingCase{"emptyText", true, kRegSz, TextBytes(""), "fallback"},
                      SettingCase{"tooLong", true, kRegSz, TextBytes(std::string(1024, 'a')), ""},
                      SettingCase{"number", true, kRegDword, DwordBytes(1), "1"},
                      SettingCase{"negativeNumber", true, kRegDword, DwordBytes(-7), "-7"},
                      SettingCase{"bytes", true, kRegBinary, RegBytes{'o', 'k'}, "ok"},
                      SettingCase{"list", true, kRegMultiSz, RegBytes{'a', 0, 'b', 0, 0}, ""},
                      SettingCase{"listOfOne", true, kRegMultiSz, RegBytes{'a', 0, 0}, "a"},
                      SettingCase{"noneWithoutData", true, kRegNone, {}, "0"},
                      SettingCase{"unknownKind", true, 11, RegBytes(8, 0), ""}),
    tagclean::testing::CaseName{});

}  // namespace
}  // namespace tagclean::setup
