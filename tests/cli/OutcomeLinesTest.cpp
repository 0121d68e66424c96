#include <gtest/gtest.h>

#include <string>

#include "cli/OutcomeLines.h"
#include "support/CaseName.h"

namespace tagclean {
namespace {

// A page's lines on the console, byte for byte: the reason names its page
// once, after the tool's name, and stands on one line.
struct LineCase {
    std::string name;
    PageOutcome outcome;
    std::string reason;  // on standard error; empty for none
    std::string result;  // on standard output
};

const std::string kFailed = "Failed parsing of file: site/a.htm\n";

const LineCase kLineCases[] = {
    {"Cleaned", Cleaned{}, "", "Completed parsing of file: site/a.htm\n"},
    {"NotFound", Refused(Refusal::NotFound), "tagclean-cli: site/a.htm: File not found.\n",
     kFailed},
    {"ReadOnly", Refused(Refusal::ReadOnly),
     "tagclean-cli: site/a.htm: The file is read-only. Tag Cleaner left it unchanged.\n", kFailed},
    {"Utf16", Refused(Refusal::Utf16),
     "tagclean-cli: site/a.htm: The file is UTF-16 text. Tag Cleaner handles single-byte text "
     "only and left it unchanged.\n",
     kFailed},
    {"LinkToNothing", Refused(Refusal::LinkToNothing),
     "tagclean-cli: site/a.htm: It is a symbolic link that leads to no file. Tag Cleaner left it "
     "unchanged.\n",
     kFailed},
    {"NamedTwiceNamesTheEarlierPage", Refused(Refusal::NamedTwice, "site/b.htm"),
     "tagclean-cli: site/a.htm: It is the file that site/b.htm names, earlier in the batch. Tag "
     "Cleaner takes a file once.\n",
     kFailed},
    {"AFailure", SystemError{13, "Permission denied"},
     "tagclean-cli: site/a.htm: Error 13: Permission denied\n", kFailed},
    // A system's text of several lines: a blank line is no more than a break.
    {"AFailuresLineBreaksJoinTheLine", SystemError{5, "one\rtwo\r\rthree"},
     "tagclean-cli: site/a.htm: Error 5: one two three\n", kFailed},
};

class OutcomeLinesTable : public ::testing::TestWithParam<LineCase> {};

TEST_P(OutcomeLinesTable, TellThePageInTheConsolesWords) {
    const LineCase& c = GetParam();
    EXPECT_EQ(ReasonLine("site/a.htm", c.outcome), c.reason);
    EXPECT_EQ(ResultLine("site/a.htm", c.outcome), c.result);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, OutcomeLinesTable, ::testing::ValuesIn(kLineCases),
                         testing::CaseName());

}  // namespace
}  // namespace tagclean
