/*
 * Runs RegistryStore and the settings functions against the real registry and checks the outcome
 * from two sides: through the store, and through ReadRaw, which asks the Windows API directly so
 * that a mistake made alike in writing and reading cannot hide. RealRegistry gives a test its own
 * key under HKEY_CURRENT_USER, named after the test and deleted before and after it. SettingsArea
 * does the same for an application name in both roots. Failed writes are looked for in a
 * RecordingLog.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "platform/win32/Handles.h"
#include "setup/RegistryStore.h"
#include "setup/Settings.h"
#include "setup/win32/Win32Registry.h"
#include "support/CaseName.h"
#include "support/Recorders.h"

namespace tagclean::setup {
namespace {

using tagclean::testing::RecordingLog;

// Every test works below a key of its own: ctest runs them side by side.
std::string OwnName() {
    // Null outside a running test. The fixtures may call this from their member initializers
    // because googletest marks the test as current before it builds the fixture.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    for (char& c : name) {
        // Parameterised names hold slashes: Kinds/EveryKind with its row Text ends up as
        // Kinds.EveryKind.IsWrittenInItsLayoutAndReadBack.Text.
        if (c == '/') c = '.';
    }
    return name;
}

struct RawValue {
    DWORD kind = REG_NONE;
    RegBytes data;
};

// The value as the registry holds it, read past the store; nothing when the
// key or value is missing.
std::optional<RawValue> ReadRaw(HKEY root, const std::string& path, const std::string& name) {
    HKEY opened = nullptr;
    if (::RegOpenKeyExA(root, path.c_str(), 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    // Closes the key on every return from here on.
    const UniqueRegistryKey key(opened);
    RawValue value;
    DWORD size = 0;
    // A null buffer asks for the kind and size alone, 7 bytes for the text "C:\a b" with its zero.
    // The second call fetches the bytes into a buffer of that size.
    if (::RegQueryValueExA(key.get(), name.c_str(), nullptr, &value.kind, nullptr, &size) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    value.data.resize(size);
    if (::RegQueryValueExA(key.get(), name.c_str(), nullptr, &value.kind, value.data.data(),
                           &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    // The call has set `size` to the bytes it delivered, which may be fewer than the first answer
    // if the value changed in between.
    value.data.resize(size);
    return value;
}

RegBytes Bytes(const std::string& bytes) { return RegBytes(bytes.begin(), bytes.end()); }

class RealRegistry : public ::testing::Test {
  protected:
    // Deleting before the test as well clears what a broken-off run left behind. The result is
    // ignored, since usually there is no such key yet.
    void SetUp() override { ::RegDeleteTreeA(HKEY_CURRENT_USER, path.c_str()); }
    void TearDown() override { ::RegDeleteTreeA(HKEY_CURRENT_USER, path.c_str()); }

    const std::string path = "Software\\Tag Cleaner Tests\\" + OwnName();
    Win32Registry registry;
    RecordingLog log;
    // Built from `registry` and `log`, so it has to stay declared after both.
    RegistryStore store{registry, log};
};

TEST_F(RealRegistry, ThePredefinedRootsAreTheSystems) {
    // In a 64-bit build the system header sign-extends its root handles, so a constant cut to 32
    // bits would fail here.
    EXPECT_EQ(reinterpret_cast<HKEY>(kHkeyCurrentUser), HKEY_CURRENT_USER);
    EXPECT_EQ(reinterpret_cast<HKEY>(kHkeyLocalMachine), HKEY_LOCAL_MACHINE);
}

// One row of the layout table. `read` stands apart from `written` because three kinds of row come
// back changed: an expandable text is expanded, a list of one text becomes a plain text, and a
// value of no kind reads as the number 0.
struct KindCase {
    std::string name;
    RegKind kind;
    RegData written;
    RegBytes stored;
    RegData read;
};

// googletest finds this by argument lookup and prints the row's name in a failure instead of its
// raw bytes.
void PrintTo(const KindCase& row, std::ostream* out) { *out << row.name; }

class EveryKind : public RealRegistry, public ::testing::WithParamInterface<KindCase> {};

// Written through the store, every kind lies in the registry in its own
// layout, and reads back as it was written.
TEST_P(EveryKind, IsWrittenInItsLayoutAndReadBack) {
    const KindCase& row = GetParam();
    ::SetEnvironmentVariableA("TAGCLEAN_TEST_FOLDER", "C:\\Pages");
    ASSERT_TRUE(
        store.SaveRegValue(kHkeyCurrentUser, path, "Section", "Value", row.kind, row.written));
    EXPECT_TRUE(log.entries.empty());

    const std::optional<RawValue> raw = ReadRaw(HKEY_CURRENT_USER, path + "\\Section", "Value");
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->kind, row.kind);
    EXPECT_EQ(raw->data, row.stored);

    // The kind goes in as the one expected and comes out as the one found. The fallback differs
    // from every `read` in the table, so a read that failed cannot pass for a good one.
    RegKind kind = row.kind;
    EXPECT_EQ(store.GetRegValue(kHkeyCurrentUser, path, "Section", "Value", kind,
                                std::string("fallback")),
              row.read);
    EXPECT_EQ(kind, row.kind);
    EXPECT_EQ(store.LastRegResult(), kErrorSuccess);
}

// The lengths are spelled out because a std::string made from the literal alone would end at its
// first zero. "a", "bc" is stored as a, 0, b, c, 0, 0, which is 6 bytes: a zero after each text
// and one more for the list. The number -2 is stored lowest byte first, as FE FF FF FF.
INSTANTIATE_TEST_SUITE_P(
    Kinds, EveryKind,
    ::testing::Values(KindCase{"Text", kRegSz, std::string("C:\\a b"),
                               Bytes(std::string("C:\\a b\0", 7)), std::string("C:\\a b")},
                      KindCase{"ExpandedText", kRegExpandSz,
                               std::string("%TAGCLEAN_TEST_FOLDER%\\x.htm"),
                               Bytes(std::string("%TAGCLEAN_TEST_FOLDER%\\x.htm\0", 29)),
                               std::string("C:\\Pages\\x.htm")},
                      KindCase{"Bytes", kRegBinary, RegBytes{0, 1, 0xFF, 0},
                               RegBytes{0, 1, 0xFF, 0}, RegBytes{0, 1, 0xFF, 0}},
                      KindCase{"Number", kRegDword, std::int32_t{-2},
                               RegBytes{0xFE, 0xFF, 0xFF, 0xFF}, std::int32_t{-2}},
                      KindCase{"Texts", kRegMultiSz, RegTexts{"a", "bc"},
                               Bytes(std::string("a\0bc\0\0", 6)), RegTexts{"a", "bc"}},
                      KindCase{"OneText", kRegMultiSz, RegTexts{"one"},
                               Bytes(std::string("one\0\0", 5)), std::string("one")},
                      KindCase{"Nothing", kRegNone, RegData{}, RegBytes{}, std::int32_t{0}}),
    tagclean::testing::CaseName());

TEST_F(RealRegistry, WithoutASectionTheValueLiesInTheKeyItself) {
    ASSERT_TRUE(store.SaveRegValue(kHkeyCurrentUser, path, "", "Value", kRegSz, std::string("x")));
    EXPECT_TRUE(ReadRaw(HKEY_CURRENT_USER, path, "Value"));
}

// Two different failures with one answer: at first the key itself is missing, then saving "Other"
// creates the key and only the value is missing.
TEST_F(RealRegistry, AMissingKeyOrValueGivesTheDefault) {
    RegKind kind = kRegSz;
    EXPECT_EQ(store.GetRegValue(kHkeyCurrentUser, path, "Section", "Value", kind,
                                std::string("fallback")),
              RegData(std::string("fallback")));
    EXPECT_EQ(store.LastRegError(), kErrorFileNotFound);

    ASSERT_TRUE(
        store.SaveRegValue(kHkeyCurrentUser, path, "Section", "Other", kRegSz, std::string("x")));
    EXPECT_EQ(store.GetRegValue(kHkeyCurrentUser, path, "Section", "Value", kind,
                                std::string("fallback")),
              RegData(std::string("fallback")));
    EXPECT_EQ(store.LastRegResult(), kErrorFileNotFound);
    EXPECT_EQ(kind, kRegSz);
}

// The one text buffer holds 1,023 characters and the terminating zero; the
// real registry refuses a longer text with ERROR_MORE_DATA.
TEST_F(RealRegistry, ATextReadsWholeUpTo1023Bytes) {
    // With its zero this text takes 1,024 bytes and just fits; one character more makes 1,025.
    const std::string longest(1023, 'x');
    ASSERT_TRUE(store.SaveRegValue(kHkeyCurrentUser, path, "", "Longest", kRegSz, longest));
    ASSERT_TRUE(
        store.SaveRegValue(kHkeyCurrentUser, path, "", "Longer", kRegSz, std::string(1024, 'x')));
    RegKind kind = kRegSz;
    EXPECT_EQ(store.GetRegValue(kHkeyCurrentUser, path, "", "Longest", kind, std::string("d")),
              RegData(longest));
    // A text that is too long gives an empty RegData and not the default "d", which lets a caller
    // tell it from a missing value.
    EXPECT_EQ(store.GetRegValue(kHkeyCurrentUser, path, "", "Longer", kind, std::string("d")),
              RegData());
    EXPECT_EQ(store.LastRegResult(), kErrorMoreData);
}

// A text setting stored as another kind is read again as that kind.
TEST_F(RealRegistry, ATextSettingStoredAsANumberReadsAsItsDigits) {
    ASSERT_TRUE(
        store.SaveRegValue(kHkeyCurrentUser, path, "", "Number", kRegDword, std::int32_t{1}));
    ASSERT_TRUE(store.SaveRegValue(kHkeyCurrentUser, path, "", "Expand", kRegExpandSz,
                                   std::string("%TAGCLEAN_TEST_FOLDER%")));
    ::SetEnvironmentVariableA("TAGCLEAN_TEST_FOLDER", "C:\\Pages");
    // The caller asks for a text and gets the number 1 as a number; `kind` is changed to say so.
    // It must therefore be set back to kRegSz before the next read.
    RegKind kind = kRegSz;
    EXPECT_EQ(store.GetRegValue(kHkeyCurrentUser, path, "", "Number", kind, std::string("d")),
              RegData(std::int32_t{1}));
    EXPECT_EQ(kind, kRegDword);
    kind = kRegSz;
    EXPECT_EQ(store.GetRegValue(kHkeyCurrentUser, path, "", "Expand", kind, std::string("d")),
              RegData(std::string("C:\\Pages")));
    EXPECT_EQ(kind, kRegExpandSz);
}

// A root that is no key: the open hands back none, the create fails too, and
// the failure is logged with the registry's own status.
TEST_F(RealRegistry, AFailedWriteIsLoggedWithTheRegistrysStatus) {
    const RegKey noKey = 0x5A5A0;
    EXPECT_FALSE(store.SaveRegValue(noKey, path, "Section", "Value", kRegSz, std::string("x")));
    // Stops the test here if nothing was logged, as the lines below index the first entry.
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].Context, "Call SaveRegValue");
    EXPECT_EQ(log.entries[0].Message,
              "Trying to create the Registry key ''" + path + "\\Section'' failure.");
    // The exact status is left open; it must be a failure and the same one that the store reports.
    EXPECT_NE(log.entries[0].ErrorNumber, 0);
    EXPECT_EQ(log.entries[0].ErrorNumber, store.LastRegError());
}

// The per-application settings area, machine-wide and per user, where the
// gate keeps its Installed marker.
class SettingsArea : public RealRegistry {
  protected:
    // Replaces the base class's clean-up instead of adding to it: these tests write nothing below
    // `path`, only below the settings path, and for that they need write access to
    // HKEY_LOCAL_MACHINE.
    void SetUp() override { RemoveSettings(); }
    void TearDown() override { RemoveSettings(); }
    void RemoveSettings() {
        ::RegDeleteTreeA(HKEY_LOCAL_MACHINE, kSettingsPath.c_str());
        ::RegDeleteTreeA(HKEY_CURRENT_USER, kSettingsPath.c_str());
    }

    // Has to come before kSettingsPath, which is built from it.
    const std::string kApp = "Tag Cleaner Test " + OwnName();
    const std::string kSettingsPath = "Software\\VB and VBA Program Settings\\" + kApp;
};

TEST_F(SettingsArea, TheMarkerLiesWhereInstallersLookForIt) {
    EXPECT_FALSE(IsInstalled(store, kApp, "FLATBTN.OCX"));
    SetInstalled(store, kApp, "FLATBTN.OCX");
    const std::optional<RawValue> raw =
        ReadRaw(HKEY_LOCAL_MACHINE, kSettingsPath + "\\Installed", "FLATBTN.OCX");
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->kind, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(raw->data, Bytes(std::string("1\0", 2)));
    EXPECT_TRUE(IsInstalled(store, kApp, "FLATBTN.OCX"));
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(SettingsArea, UserSettingsLieUnderTheCurrentUser) {
    ASSERT_TRUE(SaveUserSetting(store, kApp, "Window", "Left", "120"));
    EXPECT_TRUE(ReadRaw(HKEY_CURRENT_USER, kSettingsPath + "\\Window", "Left"));
    EXPECT_FALSE(ReadRaw(HKEY_LOCAL_MACHINE, kSettingsPath + "\\Window", "Left"));
    EXPECT_EQ(GetUserSetting(store, kApp, "Window", "Left", "0"), "120");
    // The same section and name, asked of the machine-wide root, give the default: the two areas
    // do not fall back on each other.
    EXPECT_EQ(GetMachineSetting(store, kApp, "Window", "Left", "none"), "none");
}

TEST_F(SettingsArea, AMarkerStoredAsTheNumberOneCounts) {
    HKEY created = nullptr;
    // Written past the store, as SetInstalled would store the text "1" and not a number.
    ASSERT_EQ(::RegCreateKeyExA(HKEY_LOCAL_MACHINE, (kSettingsPath + "\\Installed").c_str(), 0,
                                nullptr, 0, KEY_SET_VALUE, nullptr, &created, nullptr),
              ERROR_SUCCESS);
    const UniqueRegistryKey key(created);
    const DWORD one = 1;
    ASSERT_EQ(::RegSetValueExA(key.get(), "FLATBTN.OCX", 0, REG_DWORD,
                               reinterpret_cast<const BYTE*>(&one), sizeof one),
              ERROR_SUCCESS);
    // The settings functions deal in text, so the stored number comes back as its digits and
    // matches the marker.
    EXPECT_EQ(GetMachineSetting(store, kApp, "Installed", "FLATBTN.OCX", ""), "1");
    EXPECT_TRUE(IsInstalled(store, kApp, "FLATBTN.OCX"));
}

}  // namespace
}  // namespace tagclean::setup
