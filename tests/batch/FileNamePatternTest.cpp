/*
 * Checks how MatchesPattern compares a whole file name with a pattern of stars and question marks.
 * One test body serves a table whose rows each run as a test under their own name. Letters match
 * in either case, including UTF-8 letters beyond ASCII.
 */
#include <gtest/gtest.h>

#include "batch/FileNamePattern.h"
#include "support/CaseName.h"

namespace tagclean {
namespace {

struct PatternCase {
    const char* name;
    const char* file;
    const char* pattern;
    bool matches;
};

class FileNamePatternTable : public ::testing::TestWithParam<PatternCase> {};

TEST_P(FileNamePatternTable, Matches) {
    const PatternCase& c = GetParam();
    EXPECT_EQ(MatchesPattern(c.file, c.pattern), c.matches);
}

// In StarBacktracks the star can't stop at "a", as ".htm" would be left over once the pattern
// ends; it has to grow to "a.htm". The bytes c3 a4 and c3 84 are one letter in its two cases,
// while the lone e9 isn't valid UTF-8 and still counts as one character for a question mark.
const PatternCase kPatternCases[] = {
    {"Extension", "page.htm", "*.htm", true},
    {"ExtensionInUpperCase", "PAGE.HTM", "*.htm", true},
    {"PatternInUpperCase", "page.htm", "*.HTM", true},
    {"LettersBeyondAsciiInEitherCase", "\xc3\xa4rzte-\xc3\xa9t\xc3\xa9.htm",
     "\xc3\x84RZTE-\xc3\x89*.HTM", true},
    {"LongerExtension", "page.html", "*.htm", false},
    {"ExtensionInTheMiddle", "page.htm.txt", "*.htm", false},
    {"StarTakesNothing", ".htm", "*.htm", true},
    {"StarBacktracks", "a.htm.htm", "*.htm", true},
    {"TwoStars", "report-2024-final.htm", "*-*-final*", true},
    {"QuestionMarkOneByte", "p1.htm", "p?.htm", true},
    {"QuestionMarkNotNothing", "p.htm", "p?.htm", false},
    {"Exact", "index.htm", "index.htm", true},
    {"ExactDiffers", "index.htm", "index.html", false},
    {"OnlyStar", "anything", "*", true},
    {"EmptyName", "", "*", true},
    {"EmptyPatternEmptyName", "", "", true},
    {"EmptyPattern", "a", "", false},
    {"NonAsciiBytes", "caf\xe9.htm", "caf?.htm", true},
    {"SpacesCount", "my page.htm", "my*page.htm", true},
};
INSTANTIATE_TEST_SUITE_P(Names, FileNamePatternTable, ::testing::ValuesIn(kPatternCases),
                         testing::CaseName());

}  // namespace
}  // namespace tagclean
