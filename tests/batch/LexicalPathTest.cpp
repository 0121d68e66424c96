/*
 * Checks how ResolveFromPage joins a value written in a page to that page's folder, working on the
 * text alone, so no row needs a file on disk. A single test body runs for each row of the table.
 * Results use forward slashes and drop dot steps and doubled separators, but a URL comes back as
 * written.
 */
#include <gtest/gtest.h>

#include "batch/LexicalPath.h"
#include "support/CaseName.h"

namespace tagclean {
namespace {

struct ResolveCase {
    const char* name;
    const char* page;
    const char* value;
    const char* resolved;
};

class ResolveFromPageTable : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(ResolveFromPageTable, Resolves) {
    const ResolveCase& c = GetParam();
    EXPECT_EQ(ResolveFromPage(c.page, c.value), c.resolved);
}

// A step up removes the folder before it: site/sub/ with ../img/a.gif gives site/img/a.gif. When
// no folder is left, a relative path keeps its steps, as in ../../a.gif, while a rooted one drops
// them. The double slash that opens a network share is kept.
const ResolveCase kResolveCases[] = {
    {"BesideThePage", "site/page.htm", "a.gif", "site/a.gif"},
    {"Subfolder", "site/page.htm", "img/a.gif", "site/img/a.gif"},
    {"DotStep", "site/page.htm", "./img/./a.gif", "site/img/a.gif"},
    {"UpAndDown", "site/sub/page.htm", "../img/a.gif", "site/img/a.gif"},
    {"UpPastTheRelativeStart", "page.htm", "../../a.gif", "../../a.gif"},
    {"UpThenBackIn", "site/page.htm", "../site/img/a.gif", "site/img/a.gif"},
    {"Backslashes", "site\\page.htm", "img\\a.gif", "site/img/a.gif"},
    {"DoubledSeparators", "site//page.htm", "img//a.gif", "site/img/a.gif"},
    {"PageWithoutFolder", "page.htm", "img/a.gif", "img/a.gif"},
    {"AbsoluteValue", "site/page.htm", "/pics/../img/a.gif", "/img/a.gif"},
    {"UpAboveTheRoot", "site/page.htm", "/../a.gif", "/a.gif"},
    {"DriveValue", "site/page.htm", "C:\\Pics\\a.gif", "C:/Pics/a.gif"},
    {"NetworkShare", "site/page.htm", "\\\\server\\share\\a.gif", "//server/share/a.gif"},
    {"AbsolutePage", "/srv/site/page.htm", "img/a.gif", "/srv/site/img/a.gif"},
    {"UrlKeptAsWritten", "site/page.htm", "http://host/a/../b.gif", "http://host/a/../b.gif"},
    {"OnlyTheFolderItself", "site/page.htm", "img/..", "site"},
};
INSTANTIATE_TEST_SUITE_P(Values, ResolveFromPageTable, ::testing::ValuesIn(kResolveCases),
                         testing::CaseName());

}  // namespace
}  // namespace tagclean
