/*
 * Checks the functions that fit paths and messages into a bounded width and those that choose the
 * folder and path to show. Shortening counts characters and keeps a start and an end around three
 * dots; ShortenedPath divides the bound between folder and name, and WithRunsShortened cuts each
 * run between blanks on its own. CommonFolder and ShownFrom compare paths by whole steps, not by
 * leading text. Each function has a table of cases and one parameterised test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/FileSystem.h"
#include "shell/BoxPaths.h"
#include "support/CaseName.h"

namespace tagclean {
namespace {

// `path` with "/" as the platform writes it.
std::string Platform(std::string path) {
    std::replace(path.begin(), path.end(), '/', kFolderSeparator);
    return path;
}

struct ShortenedCase {
    const char* name;
    std::string text;
    std::size_t bound;
    std::string shown;
};

// The dots count towards the bound, and the end gets the odd character of what is left: a bound of
// 10 leaves 7, 3 for the start and 4 for the end. A bound of 20 leaves 8 and 9, just enough for
// "c:/site/" and "/logo.gif". A bound of 7 leaves 2 characters at each end.
const ShortenedCase kShortenedCases[] = {
    {"ShortIsWhole", "a/b.gif", 10, "a/b.gif"},
    {"AtTheBoundIsWhole", "0123456789", 10, "0123456789"},
    {"OneOverKeepsBothEnds", "0123456789A", 10, "012...789A"},
    {"LongKeepsItsStartAndItsName", "c:/site/" + std::string(500, 'x') + "/logo.gif", 20,
     "c:/site/.../logo.gif"},
    // Characters, not bytes: e-acute is two bytes, the euro sign three.
    {"MultibyteCharactersCountOnce", "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", 5,
     "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"},
    {"MultibyteCharactersAreNotSplit", "\xe2\x82\xac" + std::string(10, 'a') + "\xc3\xa9", 7,
     "\xe2\x82\xac"
     "a...a\xc3\xa9"},
};

class ShortenedTable : public ::testing::TestWithParam<ShortenedCase> {};

TEST_P(ShortenedTable, Shows) {
    EXPECT_EQ(Shortened(GetParam().text, GetParam().bound), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Texts, ShortenedTable, ::testing::ValuesIn(kShortenedCases),
                         testing::CaseName());

struct ShortenedPathCase {
    const char* name;
    std::string path;
    std::string shown;
};

// The folder counts with its closing separator. Of the 20 characters "logo.gif" takes 8 and leaves
// the folder 12: 4, the dots and 5. The short folder "d0/" leaves the name 17: 7, the dots and 7.
// When both are too long, each gets 10.
const ShortenedPathCase kShortenedPathCases[] = {
    {"ShortIsWhole", "a/b/c.gif", "a/b/c.gif"},
    {"ALongFolderKeepsItsEnd", std::string(30, 'f') + "/d0/logo.gif",
     std::string(4, 'f') + "..." + "f/d0/logo.gif"},
    {"ALongNameTakesWhatTheFolderLeaves", "d0/" + std::string(30, 'n'),
     "d0/" + std::string(7, 'n') + "..." + std::string(7, 'n')},
    {"BothLongShareTheBound", std::string(30, 'f') + "/d0/" + std::string(30, 'n'),
     "fff.../d0/nnn...nnnn"},
    {"ABareName", std::string(30, 'n'), std::string(8, 'n') + "..." + std::string(9, 'n')},
};

class ShortenedPathTable : public ::testing::TestWithParam<ShortenedPathCase> {};

TEST_P(ShortenedPathTable, Shows) {
    EXPECT_EQ(ShortenedPath(GetParam().path, 20), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Paths, ShortenedPathTable, ::testing::ValuesIn(kShortenedPathCases),
                         testing::CaseName());

struct RunsCase {
    const char* name;
    std::string text;
    std::string shown;
};

// Only the 13 letters exceed the bound of 12, and they become 4, the dots and 5; the message as a
// whole may be longer than the bound.
const RunsCase kRunsCases[] = {
    {"ShortRunsStay", "Error 5: Access is denied.", "Error 5: Access is denied."},
    {"ALongRunIsCut", "the file " + std::string(13, 'p') + " is open",
     "the file pppp...ppppp is open"},
    {"BlanksStayWhereTheyAre", "  two  blanks ", "  two  blanks "},
};

class RunsShortenedTable : public ::testing::TestWithParam<RunsCase> {};

TEST_P(RunsShortenedTable, Shows) {
    EXPECT_EQ(WithRunsShortened(GetParam().text, 12), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Texts, RunsShortenedTable, ::testing::ValuesIn(kRunsCases),
                         testing::CaseName());

struct CommonFolderCase {
    const char* name;
    std::vector<std::string> folders;
    std::string common;
};

// Results use forward slashes and lose a closing separator, except at a root, where "C:" alone
// would mean the current folder of that drive. "site" and "sites" share letters but no step, so
// only "C:/web" is common.
const CommonFolderCase kCommonFolderCases[] = {
    {"None", {}, ""},
    {"OneIsItself", {"C:\\site\\"}, "C:/site"},
    {"Siblings", {"C:\\web\\site", "C:\\web\\other"}, "C:/web"},
    {"OneInsideTheOther", {"C:\\web\\site\\sub", "C:\\web\\site"}, "C:/web/site"},
    {"AStepIsNotCutInTwo", {"C:\\web\\site", "C:\\web\\sites"}, "C:/web"},
    {"ADriveRootKeepsItsSeparator", {"C:\\a", "C:\\b"}, "C:/"},
    {"APosixRootKeepsItsSeparator", {"/a", "/b"}, "/"},
    {"TwoDrivesShareNothing", {"C:\\a", "D:\\a"}, ""},
    {"RelativeFoldersWithoutAStepInCommon", {"site", "other"}, ""},
};

class CommonFolderTable : public ::testing::TestWithParam<CommonFolderCase> {};

TEST_P(CommonFolderTable, Is) { EXPECT_EQ(CommonFolder(GetParam().folders), GetParam().common); }

INSTANTIATE_TEST_SUITE_P(Folders, CommonFolderTable, ::testing::ValuesIn(kCommonFolderCases),
                         testing::CaseName());

struct ShownFromCase {
    const char* name;
    std::string folder;
    std::string resolved;
    std::string shown;
};

// Expected paths go through Platform because the result uses the system's separator; the URL does
// not, and keeps its slashes.
const ShownFromCase kShownFromCases[] = {
    {"BelowTheFolder", "C:/site", "C:/site/a/logo.gif", Platform("a/logo.gif")},
    {"BelowARoot", "C:/", "C:/pics/logo.gif", Platform("pics/logo.gif")},
    {"OutsideIsWhole", "C:/site", "C:/pics/logo.gif", Platform("C:/pics/logo.gif")},
    {"ASiblingWithALongerNameIsOutside", "C:/site", "C:/sites/logo.gif",
     Platform("C:/sites/logo.gif")},
    {"NoFolderShowsWhole", "", "C:/site/logo.gif", Platform("C:/site/logo.gif")},
    {"AUrlStaysAsWritten", "C:/site", "http://host/a/logo.gif", "http://host/a/logo.gif"},
};

class ShownFromTable : public ::testing::TestWithParam<ShownFromCase> {};

TEST_P(ShownFromTable, Shows) {
    EXPECT_EQ(ShownFrom(GetParam().folder, GetParam().resolved), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Paths, ShownFromTable, ::testing::ValuesIn(kShownFromCases),
                         testing::CaseName());

}  // namespace
}  // namespace tagclean
