/*
 * Checks how RegistryStore::GetRegValue turns stored bytes into a typed value, by running it
 * against the registry in memory. Each table row gives the stored value, the kind asked for, the
 * expected result and the exact queries, so the number of calls and their buffer sizes are fixed
 * too. One shared body runs all rows and also checks that the key is closed and nothing is logged.
 * The single tests at the end cover what a row cannot express: a missing root, path, section or
 * key, refused rights and failing calls.
 */
#include <gtest/gtest.h>

#include <optional>

#include "setup/InMemoryRegistry.h"
#include "setup/RegistryStore.h"
#include "support/CaseName.h"
#include "support/Recorders.h"

namespace tagclean::setup {
namespace {

using tagclean::testing::RecordingLog;
using testing::DwordBytes;
using testing::InMemoryRegistry;
using testing::TextBytes;

const std::string kPath = "Software\\Test";
const std::string kSection = "Sec";
// Path and section joined by one backslash, the key the store is expected to open. It must be
// changed together with the two constants above.
const std::string kFullPath = "Software\\Test\\Sec";
// A text, and so different from RegData{}: a row can tell "the default was returned" from "the
// empty value was returned".
const RegData kFallback = std::string("fallback");

struct Stored {
    RegKind kind;
    RegBytes data;
};

// Adds no closing zero, unlike TextBytes, so a row controls the last byte itself. Text with zeros
// inside needs a std::string made with an explicit length, because one made from the literal alone
// stops at the first zero.
RegBytes Bytes(const std::string& bytes) { return RegBytes(bytes.begin(), bytes.end()); }

// The kind is both asked for and reported back, so a row holds it twice: as passed in and as
// expected after the call.
struct ReadCase {
    std::string name;
    std::optional<Stored> stored;  // nothing: the key holds no such value
    RegKind requested;
    RegData expected;
    RegKind kindAfter;
    std::vector<std::string> queries;
};

// GoogleTest finds this through the type's namespace and prints the row's name in place of its raw
// bytes.
void PrintTo(const ReadCase& row, std::ostream* out) { *out << row.name; }

class GetRegValueTable : public ::testing::TestWithParam<ReadCase> {};

TEST_P(GetRegValueTable, ReadsTheValue) {
    const ReadCase& row = GetParam();
    InMemoryRegistry registry;
    // The key is there even when the row stores nothing, so "missing" rows test a missing value; a
    // missing key has its own test below.
    registry.PutKey(kHkeyCurrentUser, kFullPath);
    registry.SetEnvironment("HOME", "C:\\Users\\ada");
    if (row.stored)
        registry.PutValue(kHkeyCurrentUser, kFullPath, "V", row.stored->kind, row.stored->data);
    RecordingLog log;
    RegistryStore store(registry, log);

    RegKind kind = row.requested;
    EXPECT_EQ(store.GetRegValue(kHkeyCurrentUser, kPath, kSection, "V", kind, kFallback),
              row.expected);
    EXPECT_EQ(kind, row.kindAfter);

    // Only the queries are compared; the lines for open, close and expand are left out.
    std::vector<std::string> queries;
    for (const std::string& call : registry.Calls()) {
        if (call.starts_with("query")) queries.push_back(call);
    }
    EXPECT_EQ(queries, row.queries);
    // Together with the next check this means that every key opened was closed exactly once.
    EXPECT_EQ(registry.OpenKeys(), 0u);
    EXPECT_EQ(registry.BadCloses(), 0);
    EXPECT_TRUE(log.entries.empty());
    // This holds for the rows with a missing value or too small a buffer as well: an unsuccessful
    // query does not count as the last error.
    EXPECT_EQ(store.LastRegError(), kErrorSuccess);
}

// The two sides of the limit: 1023 letters and a zero fill 1024 bytes exactly, while 1024 letters
// and a zero need 1025 and no longer fit.
const std::string kText1023(1023, 'a');
const std::string kText1024(1024, 'a');
// A text read offers 1024 bytes once. A retry with a larger buffer would add a line and fail the
// rows that use this.
const std::vector<std::string> kTextQuery = {"query V 1024"};
const std::vector<std::string> kNoQuery = {};

// Up to one stored byte counts as no value and gives the default, even when that byte is the
// letter "x". A text one byte too long gives the empty value, not the default. A zero inside ends
// the text, so "ab", zero, "cd" reads as "ab".
INSTANTIATE_TEST_SUITE_P(
    Text, GetRegValueTable,
    ::testing::Values(ReadCase{"text", Stored{kRegSz, TextBytes("hello")}, kRegSz, "hello", kRegSz,
                               kTextQuery},
                      ReadCase{"missing", std::nullopt, kRegSz, kFallback, kRegSz, kTextQuery},
                      ReadCase{"justItsZero", Stored{kRegSz, TextBytes("")}, kRegSz, kFallback,
                               kRegSz, kTextQuery},
                      ReadCase{"noData", Stored{kRegSz, {}}, kRegSz, kFallback, kRegSz, kTextQuery},
                      ReadCase{"oneByteWithoutZero", Stored{kRegSz, Bytes("x")}, kRegSz, kFallback,
                               kRegSz, kTextQuery},
                      ReadCase{"text1023", Stored{kRegSz, TextBytes(kText1023)}, kRegSz, kText1023,
                               kRegSz, kTextQuery},
                      ReadCase{"text1024", Stored{kRegSz, TextBytes(kText1024)}, kRegSz, RegData{},
                               kRegSz, kTextQuery},
                      // No room for Windows to add a zero: the text ends with the buffer.
                      ReadCase{"fullBufferWithoutZero", Stored{kRegSz, Bytes(kText1024)}, kRegSz,
                               kText1024, kRegSz, kTextQuery},
                      ReadCase{"zeroInside", Stored{kRegSz, Bytes(std::string("ab\0cd\0", 6))},
                               kRegSz, "ab", kRegSz, kTextQuery}),
    tagclean::testing::CaseName{});

// A text read that meets another kind is followed by a second read made for that kind, and the
// caller's kind changes to the stored one. Three bytes of binary data take three queries: 1024 as
// text, one without a buffer for the length, then one of 3. A number needs only a second query of
// 4. Each kind keeps its own rules in the second read, so one binary byte still gives the default.
// An unknown kind such as 11 stops after the first query with the empty value.
INSTANTIATE_TEST_SUITE_P(
    TextStoredAsAnotherKind, GetRegValueTable,
    ::testing::Values(ReadCase{"dword",
                               Stored{kRegDword, DwordBytes(1)},
                               kRegSz,
                               std::int32_t{1},
                               kRegDword,
                               {"query V 1024", "query V 4"}},
                      ReadCase{"expand",
                               Stored{kRegExpandSz, TextBytes("%HOME%\\x")},
                               kRegSz,
                               "C:\\Users\\ada\\x",
                               kRegExpandSz,
                               {"query V 1024", "query V 1024"}},
                      ReadCase{"binary",
                               Stored{kRegBinary, RegBytes{1, 2, 3}},
                               kRegSz,
                               RegBytes{1, 2, 3},
                               kRegBinary,
                               {"query V 1024", "query V 0 no buffer", "query V 3"}},
                      ReadCase{"list",
                               Stored{kRegMultiSz, Bytes(std::string("a\0b\0\0", 5))},
                               kRegSz,
                               RegTexts{"a", "b"},
                               kRegMultiSz,
                               {"query V 1024", "query V 0 no buffer", "query V 5"}},
                      // Too long for the first query's buffer: no second pass.
                      ReadCase{"longBinary", Stored{kRegBinary, RegBytes(2000, 7)}, kRegSz,
                               RegData{}, kRegBinary, kTextQuery},
                      ReadCase{"oneByteBinary",
                               Stored{kRegBinary, RegBytes{9}},
                               kRegSz,
                               kFallback,
                               kRegBinary,
                               {"query V 1024", "query V 0 no buffer"}},
                      ReadCase{"noneWithoutData",
                               Stored{kRegNone, {}},
                               kRegSz,
                               std::int32_t{0},
                               kRegNone,
                               {"query V 1024", "query V 0 no buffer"}},
                      ReadCase{"unknownKind", Stored{11, RegBytes(8, 1)}, kRegSz, RegData{}, 11,
                               kTextQuery}),
    tagclean::testing::CaseName{});

// The name is matched without regard to case, so "%home%" finds HOME, while the unknown "%NONE%"
// stays as written. The size limit applies to the stored text: 1024 letters and a zero are too
// long before anything is expanded. In the last row plain text is expanded because the caller
// asked for that, yet the kind reported is the stored one.
INSTANTIATE_TEST_SUITE_P(
    ExpandedText, GetRegValueTable,
    ::testing::Values(ReadCase{"expanded", Stored{kRegExpandSz, TextBytes("%home%-%NONE%")},
                               kRegExpandSz, "C:\\Users\\ada-%NONE%", kRegExpandSz, kTextQuery},
                      ReadCase{"justItsZero", Stored{kRegExpandSz, TextBytes("")}, kRegExpandSz,
                               kFallback, kRegExpandSz, kTextQuery},
                      ReadCase{"noData", Stored{kRegExpandSz, {}}, kRegExpandSz, kFallback,
                               kRegExpandSz, kTextQuery},
                      ReadCase{"missing", std::nullopt, kRegExpandSz, kFallback, kRegExpandSz,
                               kTextQuery},
                      ReadCase{"tooLong", Stored{kRegExpandSz, TextBytes(kText1024)}, kRegExpandSz,
                               RegData{}, kRegExpandSz, kTextQuery},
                      // Read as asked, whatever the stored kind: only text reads look twice.
                      ReadCase{"storedAsText", Stored{kRegSz, TextBytes("%HOME%")}, kRegExpandSz,
                               "C:\\Users\\ada", kRegSz, kTextQuery}),
    tagclean::testing::CaseName{});

// The pair of calls for data of unknown length: the first passes no buffer and learns the size,
// the second offers exactly that many bytes.
std::vector<std::string> SizedQueries(std::uint32_t size) {
    return {"query V 0 no buffer", "query V " + std::to_string(size)};
}
// The first call alone, expected when the length already settles the answer: nothing stored, or at
// most one byte.
const std::vector<std::string> kLengthQuery = {"query V 0 no buffer"};

// The buffer is sized after asking, so 5000 bytes arrive whole where a text read would stop at
// 1024. Zeros at either end are data here and are kept. A single byte still gives the default, as
// it does for text.
INSTANTIATE_TEST_SUITE_P(
    ByteString, GetRegValueTable,
    ::testing::Values(
        ReadCase{"bytes", Stored{kRegBinary, RegBytes{0, 1, 2, 0}}, kRegBinary,
                 RegBytes{0, 1, 2, 0}, kRegBinary, SizedQueries(4)},
        ReadCase{"longerThanATextBuffer", Stored{kRegBinary, RegBytes(5000, 3)}, kRegBinary,
                 RegBytes(5000, 3), kRegBinary, SizedQueries(5000)},
        ReadCase{"oneByte", Stored{kRegBinary, RegBytes{7}}, kRegBinary, kFallback, kRegBinary,
                 kLengthQuery},
        ReadCase{"noData", Stored{kRegBinary, {}}, kRegBinary, kFallback, kRegBinary, kLengthQuery},
        ReadCase{"missing", std::nullopt, kRegBinary, kFallback, kRegBinary, kLengthQuery}),
    tagclean::testing::CaseName{});

// A number is read once into 4 bytes. Missing, empty and one-byte values give the default; other
// wrong sizes give the empty value, both 2 bytes, which fit, and 8, which do not. Text stored
// under the name also gives the empty value, with the kind changed to text and no second read:
// "12" is not converted to a number. The negative row checks that the sign survives the trip
// through bytes.
INSTANTIATE_TEST_SUITE_P(
    Number, GetRegValueTable,
    ::testing::Values(
        ReadCase{"negative",
                 Stored{kRegDword, DwordBytes(-5)},
                 kRegDword,
                 std::int32_t{-5},
                 kRegDword,
                 {"query V 4"}},
        ReadCase{"oneByte",
                 Stored{kRegDword, RegBytes{1}},
                 kRegDword,
                 kFallback,
                 kRegDword,
                 {"query V 4"}},
        ReadCase{"noData", Stored{kRegDword, {}}, kRegDword, kFallback, kRegDword, {"query V 4"}},
        ReadCase{"twoBytes",
                 Stored{kRegDword, RegBytes{1, 0}},
                 kRegDword,
                 RegData{},
                 kRegDword,
                 {"query V 4"}},
        ReadCase{"eightBytes",
                 Stored{kRegDword, RegBytes(8, 1)},
                 kRegDword,
                 RegData{},
                 kRegDword,
                 {"query V 4"}},
        ReadCase{"missing", std::nullopt, kRegDword, kFallback, kRegDword, {"query V 4"}},
        ReadCase{"storedAsText",
                 Stored{kRegSz, TextBytes("12")},
                 kRegDword,
                 RegData{},
                 kRegSz,
                 {"query V 4"}}),
    tagclean::testing::CaseName{});

// One closing zero ends the list and one ends each text, but either may be absent: "a", zero, "b"
// gives the same two texts with two, one or no zeros after it. A third zero is an empty last text,
// as in the 4 bytes of "emptyLast". A list of one text comes back as plain text, not as a list, so
// callers have to expect both forms. A lone zero is one byte and gives the default.
INSTANTIATE_TEST_SUITE_P(
    List, GetRegValueTable,
    ::testing::Values(
        ReadCase{"twoTexts", Stored{kRegMultiSz, Bytes(std::string("a\0bc\0\0", 6))}, kRegMultiSz,
                 RegTexts{"a", "bc"}, kRegMultiSz, SizedQueries(6)},
        ReadCase{"oneText", Stored{kRegMultiSz, Bytes(std::string("abc\0\0", 5))}, kRegMultiSz,
                 "abc", kRegMultiSz, SizedQueries(5)},
        ReadCase{"emptyLast", Stored{kRegMultiSz, Bytes(std::string("a\0\0\0", 4))}, kRegMultiSz,
                 RegTexts{"a", ""}, kRegMultiSz, SizedQueries(4)},
        ReadCase{"oneClosingZero", Stored{kRegMultiSz, Bytes(std::string("a\0b\0", 4))},
                 kRegMultiSz, RegTexts{"a", "b"}, kRegMultiSz, SizedQueries(4)},
        ReadCase{"noClosingZero", Stored{kRegMultiSz, Bytes(std::string("a\0b", 3))}, kRegMultiSz,
                 RegTexts{"a", "b"}, kRegMultiSz, SizedQueries(3)},
        ReadCase{"justItsZero", Stored{kRegMultiSz, RegBytes{0}}, kRegMultiSz, kFallback,
                 kRegMultiSz, kLengthQuery},
        ReadCase{"missing", std::nullopt, kRegMultiSz, kFallback, kRegMultiSz, kLengthQuery}),
    tagclean::testing::CaseName{});

// Asking for kRegNone fetches the kind and the length but no data. Nothing stored gives the number
// 0, even for a missing value, where other requests give the default; stored data gives the empty
// value, and the kind tells what is there. A request for the unknown kind 11 sends no query at all
// and leaves the caller's kind alone.
INSTANTIATE_TEST_SUITE_P(KindAndLengthOnly, GetRegValueTable,
                         ::testing::Values(ReadCase{"noData", Stored{kRegNone, {}}, kRegNone,
                                                    std::int32_t{0}, kRegNone, kLengthQuery},
                                           ReadCase{"withData", Stored{kRegNone, RegBytes{1}},
                                                    kRegNone, RegData{}, kRegNone, kLengthQuery},
                                           ReadCase{"missing", std::nullopt, kRegNone,
                                                    std::int32_t{0}, kRegNone, kLengthQuery},
                                           ReadCase{"ofAText", Stored{kRegSz, TextBytes("a")},
                                                    kRegNone, RegData{}, kRegSz, kLengthQuery},
                                           ReadCase{"unknownKindIsNotRead",
                                                    Stored{kRegSz, TextBytes("a")}, 11, RegData{},
                                                    11, kNoQuery}),
                         tagclean::testing::CaseName{});

class GetRegValueTest : public ::testing::Test {
  protected:
    // Fixes the section, value name and default, so a test varies only the root, the path and the
    // kind.
    RegData Read(RegKey root, const std::string& path, RegKind& kind) {
        return store.GetRegValue(root, path, kSection, "V", kind, kFallback);
    }

    // The registry and the log must stay above the store, which is built from them: members are
    // constructed in the order of their declaration.
    InMemoryRegistry registry;
    RecordingLog log;
    RegistryStore store{registry, log};
};

TEST_F(GetRegValueTest, AMissingKeyGivesTheDefault) {
    RegKind kind = kRegDword;
    EXPECT_EQ(Read(kHkeyCurrentUser, kPath, kind), kFallback);
    EXPECT_EQ(kind, kRegDword);
    // A failed open is kept both as the last result and as the last error, unlike the failed query
    // tested further down.
    EXPECT_EQ(store.LastRegResult(), kErrorFileNotFound);
    EXPECT_EQ(store.LastRegError(), kErrorFileNotFound);
    // The open is the only call: no handle came back, so there is nothing to query or close.
    EXPECT_EQ(registry.Calls(), std::vector<std::string>{"open " + kFullPath});
}

// A zero root or an empty path gives the empty value, not the default, and a section given with an
// empty path does not make up for it. The empty call log shows that the check comes before any
// registry call.
TEST_F(GetRegValueTest, NoRootOrNoPathGivesEmptyWithoutAsking) {
    RegKind kind = kRegSz;
    EXPECT_EQ(Read(0, kPath, kind), RegData{});
    EXPECT_EQ(Read(kHkeyCurrentUser, "", kind), RegData{});
    EXPECT_EQ(kind, kRegSz);
    EXPECT_TRUE(registry.Calls().empty());
}

TEST_F(GetRegValueTest, AKeyThatRefusesReadingGivesTheDefault) {
    // A readable value is stored first, so getting the default shows that the refusal, not a
    // missing value, decided the result.
    registry.PutValue(kHkeyCurrentUser, kFullPath, "V", kRegSz, TextBytes("x"));
    registry.Deny(kHkeyCurrentUser, kFullPath, kKeyQueryValue);
    RegKind kind = kRegSz;
    EXPECT_EQ(Read(kHkeyCurrentUser, kPath, kind), kFallback);
    EXPECT_EQ(store.LastRegError(), kErrorAccessDenied);
}

TEST_F(GetRegValueTest, AnOpenThatFailsWithAKeyGivesTheEmptyTextAndClosesIt) {
    // The planned failure is used only by an open that would otherwise succeed, so the key has to
    // exist.
    registry.PutValue(kHkeyCurrentUser, kFullPath, "V", kRegSz, TextBytes("x"));
    registry.FailNextOpen(1450);
    RegKind kind = kRegSz;
    // The empty text, not the empty value.
    EXPECT_EQ(Read(kHkeyCurrentUser, kPath, kind), RegData{std::string()});
    EXPECT_EQ(store.LastRegError(), 1450);
    // The registry handed out a handle along with the failure. A store that looked at the status
    // alone would leave it open, and this count would be 1.
    EXPECT_EQ(registry.OpenKeys(), 0u);
}

TEST_F(GetRegValueTest, AFailedQueryGivesEmptyAndIsKeptOnlyAsTheResult) {
    registry.PutValue(kHkeyCurrentUser, kFullPath, "V", kRegSz, TextBytes("x"));
    registry.FailNextQuery(kErrorKeyDeleted);
    RegKind kind = kRegSz;
    // The stored "x" is not returned, and neither is the default, which is kept for a value that
    // is missing or too short.
    EXPECT_EQ(Read(kHkeyCurrentUser, kPath, kind), RegData{});
    EXPECT_EQ(kind, kRegSz);
    EXPECT_EQ(store.LastRegResult(), kErrorKeyDeleted);
    // The open succeeded, and a query does not touch the last error, so a caller that needs to
    // notice this failure has to look at the last result.
    EXPECT_EQ(store.LastRegError(), kErrorSuccess);
}

TEST_F(GetRegValueTest, WithoutASectionTheKeyPathStandsAlone) {
    registry.PutValue(kHkeyLocalMachine, kPath, "V", kRegSz, TextBytes("top"));
    RegKind kind = kRegSz;
    EXPECT_EQ(store.GetRegValue(kHkeyLocalMachine, kPath, "", "V", kind, kFallback),
              RegData{std::string("top")});
    // The path is opened as given, with no backslash added for the empty section. The open is the
    // first call made, so it is at the front of the log.
    EXPECT_EQ(registry.Calls().front(), "open " + kPath);
}

}  // namespace
}  // namespace tagclean::setup
