/*
 * Checks three pure text functions on paths: the program's name without its folder and .exe, a
 * folder with a closing backslash, and the place where the file name starts. The first two use
 * fixed examples. The last is swept over lengths and separator positions, with the standard
 * library's search as the reference.
 */
#include <gtest/gtest.h>

#include "platform/PathNames.h"
#include "support/CaseName.h"
#include "support/ExactBytes.h"

namespace tagclean {
namespace {

struct BaseNameCase {
    std::string name;
    std::string path;
    std::string baseName;
};

// One .exe at most is taken off, in either letter case, and the rest of the name keeps its own
// case; a path of just .exe leaves an empty name.
class ProgramBaseNameTest : public ::testing::TestWithParam<BaseNameCase> {};

TEST_P(ProgramBaseNameTest, IsTheFileNameWithoutExe) {
    EXPECT_EQ(ProgramBaseName(GetParam().path), GetParam().baseName);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ProgramBaseNameTest,
    ::testing::Values(BaseNameCase{"Plain", "C:\\Tools\\tagclean.exe", "tagclean"},
                      BaseNameCase{"CaseKept", "C:\\Tools\\TagClean.EXE", "TagClean"},
                      BaseNameCase{"DotsInName", "C:\\a.b\\tag.clean.exe", "tag.clean"},
                      BaseNameCase{"OnlyTheLastExe", "C:\\x\\setup.exe.exe", "setup.exe"},
                      BaseNameCase{"OtherExtensionStays", "C:\\x\\tagclean.com", "tagclean.com"},
                      BaseNameCase{"DriveRoot", "C:\\tagclean.exe", "tagclean"},
                      BaseNameCase{"NoFolder", "tagclean.exe", "tagclean"},
                      BaseNameCase{"JustExe", "C:\\x\\.exe", ""}, BaseNameCase{"Empty", "", ""}),
    testing::CaseName());

TEST(WithBackslash, EndsInOneBackslash) {
    EXPECT_EQ(WithBackslash("C:\\Program Files\\Tag Cleaner"), "C:\\Program Files\\Tag Cleaner\\");
    // A drive root already ends in a backslash and gets no second one.
    EXPECT_EQ(WithBackslash("C:\\"), "C:\\");
    // Even an empty folder gains the backslash.
    EXPECT_EQ(WithBackslash(""), "\\");
}

// A separator at every place of paths of every length up to a few blocks of
// sixteen, with a second one before it or none, and bytes next to the
// separators' own (0x2E, 0x5B): the name starts just after the last one.
TEST(FileNameStart, IsJustAfterTheLastSeparatorWhereverItStands) {
    for (const char separator : {'/', '\\'}) {
        for (std::size_t size = 1; size <= 50; ++size) {
            for (std::size_t last = 0; last < size; ++last) {
                // With last at 17 the earlier separator stands at 0, at 8 or at 17 itself, where
                // it merges with the last one and leaves a single separator. The expected start is
                // 18 each time.
                for (const std::size_t earlier : {std::size_t{0}, last / 2, last}) {
                    std::string path(size, '.');
                    for (std::size_t i = 0; i < size; i += 3) path[i] = '[';
                    path[earlier] = '\\';
                    // Written after the earlier one, so that the separator under test wins when
                    // both share a place.
                    path[last] = separator;
                    const testing::ExactBytes exact(path);
                    ASSERT_EQ(FileNameStart(exact.View()), path.find_last_of("/\\") + 1)
                        << "size " << size << ", last " << last << ", earlier " << earlier;
                }
            }
            // Without a separator the whole path is the name, so the start is 0.
            const testing::ExactBytes bare(std::string(size, 'n'));
            ASSERT_EQ(FileNameStart(bare.View()), 0u) << "size " << size;
        }
    }
}

}  // namespace
}  // namespace tagclean
