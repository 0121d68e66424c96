#include <gtest/gtest.h>

#include "batch/PageReason.h"
#include "support/CaseName.h"

namespace tagclean {
namespace {

// A page's reason stands after its path on one line, naming the page once.
struct ReasonCase {
    const char* name;
    const char* text;
    const char* reason;
};

const ReasonCase kReasonCases[] = {
    {"AFailure", "Error 13: Permission denied", "Error 13: Permission denied"},
    {"ARefusalNamesItsPageOnce",
     "site/a.htm\r\rThe file is read-only. Tag Cleaner left it unchanged.",
     "The file is read-only. Tag Cleaner left it unchanged."},
    {"AnotherPageInTheTextStays", "site/b.htm\r\rbusy", "site/b.htm busy"},
    {"LineBreaksJoinTheLine", "one\rtwo\r\rthree", "one two three"},
};

class OneLineReasonTable : public ::testing::TestWithParam<ReasonCase> {};

TEST_P(OneLineReasonTable, NamesThePageOnce) {
    EXPECT_EQ(OneLineReason("site/a.htm", GetParam().text), GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(Reasons, OneLineReasonTable, ::testing::ValuesIn(kReasonCases),
                         testing::CaseName());

}  // namespace
}  // namespace tagclean
