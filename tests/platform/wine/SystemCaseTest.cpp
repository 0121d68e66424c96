// The system's case mapping in a code page named outright, whatever the
// test program's own.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/win32/SystemCase.h"
#include "support/CaseName.h"

namespace tagclean {
namespace {

struct SystemCaseRow {
    std::string name;
    UINT codePage;
    DWORD mapFlags;
    std::string text;
    std::optional<std::string> expected;
};

void PrintTo(const SystemCaseRow& row, std::ostream* out) { *out << row.name; }

class SystemCaseTable : public ::testing::TestWithParam<SystemCaseRow> {};

TEST_P(SystemCaseTable, MapsTheWideFormAndWritesItBack) {
    const SystemCaseRow& row = GetParam();
    EXPECT_EQ(SystemCase(row.text, row.codePage, row.mapFlags), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    CodePages, SystemCaseTable,
    ::testing::Values(
        // ÄRZTE\ÉTÉ.HTM
        SystemCaseRow{"Utf8Lower", CP_UTF8, LCMAP_LOWERCASE, "\xC3\x84RZTE\\\xC3\x89T\xC3\x89.HTM",
                      "\xC3\xA4rzte\\\xC3\xA9t\xC3\xA9.htm"},
        // Ⱥ, two bytes, lowers to ⱥ, three.
        SystemCaseRow{"Utf8Longer", CP_UTF8, LCMAP_LOWERCASE, "\xC8\xBA", "\xE2\xB1\xA5"},
        SystemCaseRow{"Utf8Upper", CP_UTF8, LCMAP_UPPERCASE, "\xC3\xA9t\xC3\xA9",
                      "\xC3\x89T\xC3\x89"},
        SystemCaseRow{"Utf8Empty", CP_UTF8, LCMAP_LOWERCASE, "", ""},
        // A stray byte would come back as U+FFFD: the text is refused whole.
        SystemCaseRow{"Utf8Invalid", CP_UTF8, LCMAP_LOWERCASE, "\xC4RZTE", std::nullopt},
        // The same letters in Windows-1252, one byte each.
        SystemCaseRow{"LatinLower", 1252, LCMAP_LOWERCASE, "\xC4RZTE\\\xC9T\xC9.HTM",
                      "\xE4rzte\\\xE9t\xE9.htm"},
        SystemCaseRow{"LatinSi", 1252, LCMAP_LOWERCASE, "S\xCC", "s\xEC"},
        // The capital of the florin sign ƒ (0x83) is a letter that 1252 lacks.
        SystemCaseRow{"LatinCannotHold", 1252, LCMAP_UPPERCASE, "\x83", std::nullopt}),
    tagclean::testing::CaseName{});

}  // namespace
}  // namespace tagclean
