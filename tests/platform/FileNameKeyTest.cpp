/*
 * Compares the keys of two names and expects them equal exactly when the platform would take both
 * names for the same folder entry. One table serves both platforms: each row holds an answer for
 * each, and kWindows picks the one that applies to the build.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/FileNameKey.h"
#include "support/CaseName.h"

namespace tagclean {
namespace {

#ifdef _WIN32
constexpr bool kWindows = true;
#else
constexpr bool kWindows = false;
#endif

struct KeyCase {
    const char* name;
    std::string first;
    std::string second;
    // Notes.TXT and notes.txt, for example, are two entries under POSIX and one under Windows, so
    // that row holds false and true.
    bool sameOnPosix;
    bool sameOnWindows;
};

class FileNameKeyTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(FileNameKeyTable, IsEqualExactlyForNamesOfOneEntry) {
    const KeyCase& row = GetParam();
    // Comparing two bools also catches keys that are equal where the names should differ.
    EXPECT_EQ(FileNameKey(row.first) == FileNameKey(row.second),
              kWindows ? row.sameOnWindows : row.sameOnPosix);
}

const KeyCase kKeyCases[] = {
    {"SameBytes", "notes.txt", "notes.txt", true, true},
    {"OtherName", "notes.txt", "notes.tx", false, false},
    {"OtherLetterCase", "Notes.TXT", "notes.txt", false, true},
    {"OtherCaseBeyondAscii", "caf\xc3\xa9.txt", "CAF\xc3\x89.TXT", false, true},
    {"TrailingDotsAndSpaces", "notes.txt. .", "notes.txt", false, true},
    {"LeadingSpace", " notes.txt", "notes.txt", false, false},
    {"InnerDot", "notes.t.xt", "notes.txt", false, false},
};
INSTANTIATE_TEST_SUITE_P(Names, FileNameKeyTable, ::testing::ValuesIn(kKeyCases),
                         testing::CaseName());

}  // namespace
}  // namespace tagclean
