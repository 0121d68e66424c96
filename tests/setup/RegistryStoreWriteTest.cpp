/*
 * Checks how RegistryStore saves values, by running it against an in-memory registry and a
 * recording log. Two tables feed one test that compares the stored bytes, first for values of the
 * matching sort and then for converted ones. A second parameterized test covers saves refused
 * before the registry is called. The fixture tests at the end follow the order of registry calls,
 * the log entry for each failing step, and reading back what was written. Open keys are checked
 * throughout the success table and after each logged registry failure.
 */
#include <gtest/gtest.h>

#include "setup/InMemoryRegistry.h"
#include "setup/RegistryStore.h"
#include "support/CaseName.h"
#include "support/Recorders.h"

namespace tagclean::setup {
namespace {

using tagclean::testing::RecordingLog;
using testing::InMemoryRegistry;

const std::string kPath = "Software\\Test";
const std::string kSection = "Sec";
// Must stay kPath and kSection joined by a backslash, since the tests use it to find what the
// store wrote from the two parts.
const std::string kFullPath = "Software\\Test\\Sec";

// Keeps zero bytes inside the string. Callers therefore build the string with an explicit length,
// as a plain literal would end at its first zero.
RegBytes Bytes(const std::string& bytes) { return RegBytes(bytes.begin(), bytes.end()); }

// One save and the exact bytes it must leave in the registry. The stored kind must equal the kind
// asked for, even when the value had to be converted.
struct WriteCase {
    std::string name;
    RegKind kind;
    RegData value;
    RegBytes stored;
};

// Makes a failing row print as its name instead of a dump of its members.
void PrintTo(const WriteCase& row, std::ostream* out) { *out << row.name; }

class SaveRegValueTable : public ::testing::TestWithParam<WriteCase> {};

TEST_P(SaveRegValueTable, WritesTheKindsByteLayout) {
    const WriteCase& row = GetParam();
    InMemoryRegistry registry;
    RecordingLog log;
    RegistryStore store(registry, log);

    EXPECT_TRUE(store.SaveRegValue(kHkeyCurrentUser, kPath, kSection, "V", row.kind, row.value));
    const auto stored = registry.Find(kHkeyCurrentUser, kFullPath, "V");
    // Stops here when nothing was stored, because the lines below dereference the result.
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->kind, row.kind);
    EXPECT_EQ(stored->data, row.stored);
    EXPECT_EQ(store.LastRegResult(), kErrorSuccess);
    // A successful save must also close the key it opened or created.
    EXPECT_EQ(registry.OpenKeys(), 0u);
    EXPECT_TRUE(log.entries.empty());
}

// Texts end with one zero byte; a list ends each text with a zero and adds one more to close, so
// "a" and "bc" take 6 bytes. An empty list is the closing zero alone, whereas an empty value saved
// as a list, in the next table, counts as one empty text and takes two. Numbers are stored low
// byte first: -2 becomes FE FF FF FF. Kind none drops the value it is given.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SaveRegValueTable,
    ::testing::Values(
        WriteCase{"none", kRegNone, std::string("ignored"), {}},
        WriteCase{"text", kRegSz, std::string("abc"), Bytes(std::string("abc\0", 4))},
        WriteCase{"emptyText", kRegSz, std::string(), RegBytes{0}},
        WriteCase{"expandText", kRegExpandSz, std::string("%TEMP%"),
                  Bytes(std::string("%TEMP%\0", 7))},
        WriteCase{"bytes", kRegBinary, RegBytes{0, 255, 1}, RegBytes{0, 255, 1}},
        WriteCase{"noBytes", kRegBinary, RegBytes{}, RegBytes{}},
        WriteCase{"number", kRegDword, std::int32_t{-2}, RegBytes{0xFE, 0xFF, 0xFF, 0xFF}},
        WriteCase{"bigNumber", kRegDword, std::int32_t{0x12345678},
                  RegBytes{0x78, 0x56, 0x34, 0x12}},
        WriteCase{"list", kRegMultiSz, RegTexts{"a", "bc"}, Bytes(std::string("a\0bc\0\0", 6))},
        WriteCase{"listOfOneText", kRegMultiSz, std::string("a"), Bytes(std::string("a\0\0", 3))},
        WriteCase{"emptyList", kRegMultiSz, RegTexts{}, RegBytes{0}}),
    tagclean::testing::CaseName{});

// A value of another sort than its kind takes is converted where it can be.
INSTANTIATE_TEST_SUITE_P(
    Conversions, SaveRegValueTable,
    ::testing::Values(
        WriteCase{"numberAsText", kRegSz, std::int32_t{-42}, Bytes(std::string("-42\0", 4))},
        WriteCase{"numberAsExpandText", kRegExpandSz, std::int32_t{7},
                  Bytes(std::string("7\0", 2))},
        WriteCase{"emptyAsText", kRegSz, RegData{}, RegBytes{0}},
        WriteCase{"digitsAsNumber", kRegDword, std::string("258"), RegBytes{2, 1, 0, 0}},
        WriteCase{"negativeDigitsAsNumber", kRegDword, std::string("-2147483648"),
                  RegBytes{0, 0, 0, 0x80}},
        WriteCase{"textAsBytes", kRegBinary, std::string("1a"), RegBytes{'1', 'a'}},
        WriteCase{"emptyAsBytes", kRegBinary, RegData{}, RegBytes{}},
        WriteCase{"numberAsList", kRegMultiSz, std::int32_t{5}, Bytes(std::string("5\0\0", 3))},
        WriteCase{"emptyAsList", kRegMultiSz, RegData{}, RegBytes{0, 0}}),
    tagclean::testing::CaseName{});

struct RefusedCase {
    std::string name;
    RegKey root;
    std::string path;
    RegKind kind;
    RegData value;
    // The status the refusal is logged with; 0: not logged.
    RegStatus logged = kErrorSuccess;
};

void PrintTo(const RefusedCase& row, std::ostream* out) { *out << row.name; }

class SaveRegValueRefuses : public ::testing::TestWithParam<RefusedCase> {};

// Besides the false return, a refusal must leave the call log empty, which shows that the
// arguments are judged before the first open.
TEST_P(SaveRegValueRefuses, WithoutTouchingTheRegistry) {
    const RefusedCase& row = GetParam();
    InMemoryRegistry registry;
    RecordingLog log;
    RegistryStore store(registry, log);

    EXPECT_FALSE(store.SaveRegValue(row.root, row.path, kSection, "V", row.kind, row.value));
    EXPECT_TRUE(registry.Calls().empty());
    // For a refusal that is not logged, both stay at kErrorSuccess, so the return value is the
    // sole sign that nothing was saved.
    EXPECT_EQ(store.LastRegResult(), row.logged);
    EXPECT_EQ(store.LastRegError(), row.logged);
    if (row.logged == kErrorSuccess) {
        EXPECT_TRUE(log.entries.empty());
        return;
    }
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].Context, "Call SaveRegValue");
    // The text can be fixed because the rows that expect a log entry share kPath, and the section
    // and value name are the same for every row.
    EXPECT_EQ(log.entries[0].Message,
              "Trying to save the Registry value ''Software\\Test\\Sec\\V'' failure.");
    EXPECT_EQ(log.entries[0].ErrorNumber, row.logged);
    EXPECT_EQ(log.entries[0].Origin, "");
}

// Without a root or a key path the save is refused silently: no log entry and no error status.
INSTANTIATE_TEST_SUITE_P(
    NoPlace, SaveRegValueRefuses,
    ::testing::Values(RefusedCase{"noRoot", 0, kPath, kRegSz, std::string("x")},
                      RefusedCase{"noKeyPath", kHkeyCurrentUser, "", kRegSz, std::string("x")}),
    tagclean::testing::CaseName{});

// A kind the store does not write, or a value that cannot be converted to
// its kind: refused before the registry is asked, and logged as the failed
// save of that value.
RefusedCase CannotConvert(std::string name, RegKind kind, RegData value) {
    // Fixes the root, path and status, so that the rows below differ in kind and value alone.
    return {std::move(name), kHkeyCurrentUser, kPath, kind, std::move(value), kErrorInvalidData};
}

// Digits must fill the whole text and fit a signed 32-bit number: "12a" and " 1" are refused, and
// so is 2147483648, one above the largest, while -2147483648 is accepted in the table above. Bytes
// do not become a number even when there are four of them.
INSTANTIATE_TEST_SUITE_P(
    CannotConvert, SaveRegValueRefuses,
    ::testing::Values(CannotConvert("unknownKind", 11, std::string("x")),
                      CannotConvert("bytesAsText", kRegSz, RegBytes{'a'}),
                      CannotConvert("listAsText", kRegExpandSz, RegTexts{"a"}),
                      CannotConvert("lettersAsNumber", kRegDword, std::string("12a")),
                      CannotConvert("blankDigitsAsNumber", kRegDword, std::string(" 1")),
                      CannotConvert("emptyTextAsNumber", kRegDword, std::string()),
                      CannotConvert("emptyAsNumber", kRegDword, RegData{}),
                      CannotConvert("digitsBeyond32Bits", kRegDword, std::string("2147483648")),
                      CannotConvert("bytesAsNumber", kRegDword, RegBytes{1, 0, 0, 0}),
                      CannotConvert("numberAsBytes", kRegBinary, std::int32_t{1}),
                      CannotConvert("listAsBytes", kRegBinary, RegTexts{"a"}),
                      CannotConvert("bytesAsList", kRegMultiSz, RegBytes{1})),
    tagclean::testing::CaseName{});

// Each test gets a fresh, empty registry, so a key exists only if the test or the save itself made
// it.
class SaveRegValueTest : public ::testing::Test {
  protected:
    bool Save(const std::string& section = kSection) {
        return store.SaveRegValue(kHkeyLocalMachine, kPath, section, "V", kRegSz, std::string("1"));
    }
    // Expects exactly one log entry, so it suits a test with a single failed save. It also checks
    // that the failure left no key open and closed none that was not open.
    void ExpectLogged(const std::string& message, RegStatus status) {
        ASSERT_EQ(log.entries.size(), 1u);
        EXPECT_EQ(log.entries[0].Context, "Call SaveRegValue");
        EXPECT_EQ(log.entries[0].Message, message);
        EXPECT_EQ(log.entries[0].ErrorNumber, status);
        EXPECT_EQ(log.entries[0].Origin, "");
        EXPECT_EQ(store.LastRegResult(), status);
        EXPECT_EQ(store.LastRegError(), status);
        EXPECT_EQ(registry.OpenKeys(), 0u);
        EXPECT_EQ(registry.BadCloses(), 0);
    }

    InMemoryRegistry registry;
    RecordingLog log;
    // Declared last because it is built from the registry and the log, which must exist before it
    // and outlive it.
    RegistryStore store{registry, log};
};

// The open fails on the missing key and the store falls back to a create. One create call makes
// the parent keys as well, and the single close belongs to the key it returned.
TEST_F(SaveRegValueTest, CreatesEveryMissingKey) {
    EXPECT_TRUE(Save());
    EXPECT_TRUE(registry.KeyExists(kHkeyLocalMachine, "Software"));
    EXPECT_TRUE(registry.KeyExists(kHkeyLocalMachine, kPath));
    EXPECT_TRUE(registry.Find(kHkeyLocalMachine, kFullPath, "V"));
    const std::vector<std::string> calls = {"open " + kFullPath, "create " + kFullPath, "set V",
                                            "close"};
    EXPECT_EQ(registry.Calls(), calls);
}

TEST_F(SaveRegValueTest, OpensAnExistingKeyWithoutCreating) {
    registry.PutKey(kHkeyLocalMachine, kFullPath);
    EXPECT_TRUE(Save());
    const std::vector<std::string> calls = {"open " + kFullPath, "set V", "close"};
    EXPECT_EQ(registry.Calls(), calls);
}

TEST_F(SaveRegValueTest, WithoutASectionWritesUnderTheKeyPath) {
    EXPECT_TRUE(Save(""));
    EXPECT_TRUE(registry.Find(kHkeyLocalMachine, kPath, "V"));
    // An empty section must not leave a backslash at the end of the key's path.
    EXPECT_EQ(registry.Calls().front(), "open " + kPath);
}

// The refused open is not reported by itself. The store goes on to the create, which is refused
// too, and that is the one failure logged.
TEST_F(SaveRegValueTest, AKeyThatMayNotBeWrittenFailsAtTheCreate) {
    registry.Deny(kHkeyLocalMachine, kFullPath, kKeySetValue);
    EXPECT_FALSE(Save());
    ExpectLogged("Trying to create the Registry key ''Software\\Test\\Sec'' failure.",
                 kErrorAccessDenied);
    EXPECT_FALSE(registry.Find(kHkeyLocalMachine, kFullPath, "V"));
}

TEST_F(SaveRegValueTest, AParentThatRefusesNewKeysFailsAtTheCreate) {
    registry.Deny(kHkeyLocalMachine, "Software", kKeyCreateSubKey);
    EXPECT_FALSE(Save());
    ExpectLogged("Trying to create the Registry key ''Software\\Test\\Sec'' failure.",
                 kErrorAccessDenied);
    // The refusal two levels up must leave no half-made path behind.
    EXPECT_FALSE(registry.KeyExists(kHkeyLocalMachine, kPath));
}

TEST_F(SaveRegValueTest, AnOpenThatFailsWithAKeyIsLoggedAsTheOpen) {
    registry.PutKey(kHkeyLocalMachine, kFullPath);
    // This scripted open hands back a key along with its failing status. The store must then close
    // that key and report the open, rather than try a create as it does after an ordinary failed
    // open.
    registry.FailNextOpen(1450);
    EXPECT_FALSE(Save());
    ExpectLogged("Trying to open the Registry key ''Software\\Test\\Sec'' failure.", 1450);
    const std::vector<std::string> calls = {"open " + kFullPath, "close"};
    EXPECT_EQ(registry.Calls(), calls);
}

TEST_F(SaveRegValueTest, AFailedWriteIsLoggedWithTheValuesName) {
    // The key is created before the write fails, so it still has to be closed.
    registry.FailNextSet(1450);
    EXPECT_FALSE(Save());
    ExpectLogged("Trying to save the Registry value ''Software\\Test\\Sec\\V'' failure.", 1450);
}

// LastRegResult follows the latest save, while LastRegError keeps the last failure.
TEST_F(SaveRegValueTest, TheLastErrorOutlivesALaterSuccess) {
    registry.FailNextSet(1450);
    EXPECT_FALSE(Save());
    EXPECT_TRUE(Save());
    EXPECT_EQ(store.LastRegResult(), kErrorSuccess);
    EXPECT_EQ(store.LastRegError(), 1450);
}

TEST_F(SaveRegValueTest, WhatIsWrittenReadsBack) {
    const RegData values[] = {std::string("text"), RegBytes{1, 2}, std::int32_t{-7},
                              RegTexts{"a", "b"}};
    // Runs parallel to values: entry i here is the kind that entry i there is saved as.
    const RegKind kinds[] = {kRegSz, kRegBinary, kRegDword, kRegMultiSz};
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        SCOPED_TRACE("kind " + std::to_string(kinds[i]));
        ASSERT_TRUE(
            store.SaveRegValue(kHkeyCurrentUser, kPath, kSection, "V", kinds[i], values[i]));
        RegKind kind = kinds[i];
        // The empty RegData passed last equals none of the four values, so getting it back would
        // fail the comparison. All passes use the same value name, so each later one also replaces
        // a value of another kind.
        EXPECT_EQ(store.GetRegValue(kHkeyCurrentUser, kPath, kSection, "V", kind, RegData{}),
                  values[i]);
    }
}

}  // namespace
}  // namespace tagclean::setup
