#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/CaseName.h"
#include "ui/RunOutcomeText.h"

namespace tagclean {
namespace {

// The box of a single run, byte for byte: its line breaks are single CRs.
struct BoxCase {
    std::string name;
    PageOutcome outcome;
    std::optional<std::string> text;  // none: no box
};

const BoxCase kBoxCases[] = {
    {"CleanedShowsNone", Cleaned{}, std::nullopt},
    {"NotFoundShowsNone", Refused(Refusal::NotFound), std::nullopt},
    {"ReadOnly", Refused(Refusal::ReadOnly),
     "C:\\site\\a.htm\r\rThe file is read-only. Tag Cleaner left it unchanged."},
    {"Utf16", Refused(Refusal::Utf16),
     "C:\\site\\a.htm\r\rThe file is UTF-16 text. Tag Cleaner handles single-byte text only and "
     "left it unchanged."},
    {"LinkToNothing", Refused(Refusal::LinkToNothing),
     "C:\\site\\a.htm\r\rIt is a symbolic link that leads to no file. Tag Cleaner left it "
     "unchanged."},
    {"NamedTwice", Refused(Refusal::NamedTwice, "C:\\site\\b.htm"),
     "C:\\site\\a.htm\r\rIt is the file that C:\\site\\b.htm names, earlier in the batch. Tag "
     "Cleaner takes a file once."},
    // The system's text as it comes, its own line breaks kept.
    {"FailureIsItsErrorAlone", SystemError{5, "Access is denied.\rTry again."},
     "Error 5: Access is denied.\rTry again."},
};

class RunOutcomeTextTable : public ::testing::TestWithParam<BoxCase> {};

TEST_P(RunOutcomeTextTable, SaysTheOutcomeInTheWindowsWords) {
    EXPECT_EQ(RunOutcomeText("C:\\site\\a.htm", GetParam().outcome), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, RunOutcomeTextTable, ::testing::ValuesIn(kBoxCases),
                         testing::CaseName());

}  // namespace
}  // namespace tagclean
