/*
 * Checks that ReasonLine builds one line from a page's path and a reason, with a single line feed
 * at its end.
 */
#include <gtest/gtest.h>

#include "cli/ConsoleBatchHost.h"
#include "support/CaseName.h"

namespace tagclean {
namespace {

// A page's reason on standard error names the page once, on one line.
struct ReasonCase {
    const char* name;
    const char* text;
    const char* line;
};

// Each run of carriage returns becomes one space, so "one\rtwo\r\rthree" gives "one two three". A
// leading page name is dropped only if it is the page of the line: site/b.htm stays in a line
// about site/a.htm.
const ReasonCase kReasonCases[] = {
    {"AFailure", "Error 13: Permission denied",
     "tagclean-cli: site/a.htm: Error 13: Permission denied\n"},
    {"ARefusalNamesItsPageOnce",
     "site/a.htm\r\rThe file is read-only. Tag Cleaner left it unchanged.",
     "tagclean-cli: site/a.htm: The file is read-only. Tag Cleaner left it unchanged.\n"},
    {"AnotherPageInTheTextStays", "site/b.htm\r\rbusy",
     "tagclean-cli: site/a.htm: site/b.htm busy\n"},
    {"LineBreaksJoinTheLine", "one\rtwo\r\rthree", "tagclean-cli: site/a.htm: one two three\n"},
};

class ReasonLineTable : public ::testing::TestWithParam<ReasonCase> {};

TEST_P(ReasonLineTable, NamesThePage) {
    EXPECT_EQ(ReasonLine("site/a.htm", GetParam().text), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(Reasons, ReasonLineTable, ::testing::ValuesIn(kReasonCases),
                         testing::CaseName());

}  // namespace
}  // namespace tagclean
