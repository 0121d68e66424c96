// The names that the wide calls are given, and the names they give back: a
// path short enough for the usual form stays as written; a longer one is made
// full and normalised in the "\\?\" form; bytes that are no text open nothing.
#include <gtest/gtest.h>
#include <windows.h>

#include "platform/win32/SystemPath.h"
#include "support/CaseName.h"

namespace tagclean {
namespace {

// 260 characters of folders below the drive's root.
const std::string kLongTail = [] {
    std::string tail;
    while (tail.size() < 260) tail += "folder of twenty one\\";
    return tail + "page.htm";
}();
const std::wstring kLongTailWide(kLongTail.begin(), kLongTail.end());

struct PathCase {
    const char* name;
    std::string path;
    std::wstring wide;
};

class SystemPathTable : public ::testing::TestWithParam<PathCase> {};

TEST_P(SystemPathTable, IsTheFormTheWideCallsTake) {
    const std::optional<std::wstring> wide = SystemPath(GetParam().path);
    ASSERT_TRUE(wide);
    EXPECT_EQ(*wide, GetParam().wide);
}

const PathCase kPaths[] = {
    {"Short", "C:\\Web\\a.htm", L"C:\\Web\\a.htm"},
    {"ShortKeepsSlashesAndDots", "C:/Web/./b/../a.htm", L"C:/Web/./b/../a.htm"},
    {"ShortRelative", "site\\a.htm", L"site\\a.htm"},
    {"Empty", "", L""},
    {"ThreeScriptsAndAnEmoji", "C:\\caf\xC3\xA9\\\xCE\xB1\\\xE6\x97\xA5\\\xF0\x9F\x98\x80.htm",
     L"C:\\caf\u00E9\\\u03B1\\\u65E5\\\U0001F600.htm"},
    {"Long", "C:\\" + kLongTail, L"\\\\?\\C:\\" + kLongTailWide},
    {"LongWithSlashesAndDots", "C:/Web/./b/../" + kLongTail, L"\\\\?\\C:\\Web\\" + kLongTailWide},
    {"LongOnAShare", "\\\\server\\share\\" + kLongTail,
     L"\\\\?\\UNC\\server\\share\\" + kLongTailWide},
    {"LongAlreadyInTheLongForm", "\\\\?\\C:\\" + kLongTail, L"\\\\?\\C:\\" + kLongTailWide},
};
INSTANTIATE_TEST_SUITE_P(Paths, SystemPathTable, ::testing::ValuesIn(kPaths), testing::CaseName());

TEST(SystemPath, BytesThatAreNoTextGiveNothingAndTheSystemsError) {
    for (const std::string& path : {std::string("C:\\\xFF.htm"), "C:\\" + kLongTail + "\xC3"}) {
        ::SetLastError(0);
        EXPECT_FALSE(SystemPath(path)) << path;
        EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION));
    }
}

TEST(ProgramText, IsUtf8AndAUnitOfNoCharacterIsAQuestionMark) {
    EXPECT_EQ(ProgramText(L"caf\u00E9 \U0001F600"), "caf\xC3\xA9 \xF0\x9F\x98\x80");
    // Halves of no pair, alone, at the end, and in the wrong order.
    EXPECT_EQ(ProgramText(std::wstring(L"a\xD800"
                                       L"b\xDC00"
                                       L"c\xDE00\xD83D")),
              "a?b?c??");
}

TEST(WithoutLongPathPrefix, GivesThePathAsItIsUsuallyWritten) {
    EXPECT_EQ(WithoutLongPathPrefix(L"\\\\?\\C:\\Web\\a.htm"), L"C:\\Web\\a.htm");
    EXPECT_EQ(WithoutLongPathPrefix(L"\\\\?\\UNC\\server\\share\\a.htm"),
              L"\\\\server\\share\\a.htm");
    EXPECT_EQ(WithoutLongPathPrefix(L"C:\\Web\\a.htm"), L"C:\\Web\\a.htm");
    EXPECT_EQ(WithoutLongPathPrefix(L"\\\\" + kLongTailWide), L"\\\\" + kLongTailWide);
}

}  // namespace
}  // namespace tagclean
