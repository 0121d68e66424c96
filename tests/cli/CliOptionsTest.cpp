/*
 * Runs ParseCliOptions over two tables of argument lists and compares the options it returns. The
 * first table covers the action chosen, the two tags and the removal flag, along with the
 * arguments that must be refused. The second covers the options for batches, and its rows must all
 * parse as a cleaning run. A new option usually needs a row in one of them, and a new field in a
 * case struct needs a value in its rows and a check in its test.
 */
#include <gtest/gtest.h>

#include "cli/CliOptions.h"
#include "support/CaseName.h"

namespace tagclean {
namespace {

using Action = CliAction;

struct CliCase {
    const char* name;
    std::vector<std::string> arguments;
    Action action;
    // The two tags and the flag are compared just for rows whose action is Clean. In the other
    // rows they are fillers.
    const char* tag1;
    const char* tag2;
    bool remove;
};

class CliOptionsTable : public ::testing::TestWithParam<CliCase> {};

TEST_P(CliOptionsTable, Parses) {
    const CliCase& c = GetParam();
    const CliOptions options = ParseCliOptions(c.arguments);
    EXPECT_EQ(options.Action, c.action);
    // Help, version and usage errors end here, since what the remaining options hold is not part
    // of their contract in this test.
    if (c.action != Action::Clean) return;
    EXPECT_EQ(options.Tag1, c.tag1);
    EXPECT_EQ(options.Tag2, c.tag2);
    EXPECT_EQ(options.Remove, c.remove);
    // back() needs a path to be there, so a Clean row must name a file, and f.htm must come last.
    // After "--" the word --remove is a path as well, which is why the last one is checked and not
    // the only one.
    EXPECT_EQ(options.Paths.back(), "f.htm");
}

// The second tag follows from the first unless --tag2 gives it: <IMG goes with SRC= and <A with
// HREF=, while --remove turns these into > and </A>. For another tag such as <P, --remove yields
// </P>, but without --remove or --tag2 there is nothing to derive and the arguments are refused.
// Rows for a missing value put f.htm first, so that the error cannot come from a missing file. The
// job count 257 is one above the largest accepted, and the twenty nines exceed 64 bits.
const CliCase kCliCases[] = {
    {"Defaults", {"f.htm"}, Action::Clean, "<IMG", "SRC=", false},
    {"RemoveImages", {"--remove", "f.htm"}, Action::Clean, "<IMG", ">", true},
    {"AnchorPaths", {"--tag1", "<A", "f.htm"}, Action::Clean, "<A", "HREF=", false},
    {"UnwrapAnchors", {"--tag1", "<A", "--remove", "f.htm"}, Action::Clean, "<A", "</A>", true},
    {"Tag1CutAtTagEnd", {"--tag1", "<A>x", "f.htm"}, Action::Clean, "<A", "HREF=", false},
    {"Tag2Given",
     {"--tag1", "<A", "--tag2", "NAME=", "f.htm"},
     Action::Clean,
     "<A",
     "NAME=",
     false},
    {"OtherTagNeedsTag2", {"--tag1", "<P", "f.htm"}, Action::UsageError, "", "", false},
    {"OtherTagWithTag2",
     {"--tag1", "<P", "--tag2", "DATA=", "f.htm"},
     Action::Clean,
     "<P",
     "DATA=",
     false},
    {"OtherTagRemoved", {"--tag1", "<P", "--remove", "f.htm"}, Action::Clean, "<P", "</P>", true},
    {"DashDashEndsOptions", {"--", "--remove", "f.htm"}, Action::Clean, "<IMG", "SRC=", false},
    {"Help", {"--help"}, Action::Help, "", "", false},
    {"Version", {"f.htm", "--version"}, Action::Version, "", "", false},
    {"NoFile", {"--remove"}, Action::UsageError, "", "", false},
    {"UnknownOption", {"--fast", "f.htm"}, Action::UsageError, "", "", false},
    {"MissingValue", {"f.htm", "--tag1"}, Action::UsageError, "", "", false},
    {"EmptyTag1", {"--tag1", "", "f.htm"}, Action::UsageError, "", "", false},
    {"JobsWithoutNumber", {"f.htm", "-j"}, Action::UsageError, "", "", false},
    {"JobsZero", {"-j", "0", "f.htm"}, Action::UsageError, "", "", false},
    {"JobsNotANumber", {"--jobs", "4x", "f.htm"}, Action::UsageError, "", "", false},
    {"JobsNegative", {"-j", "-1", "f.htm"}, Action::UsageError, "", "", false},
    {"JobsAboveTheMost", {"-j", "257", "f.htm"}, Action::UsageError, "", "", false},
    {"JobsOverflowing", {"-j", "99999999999999999999", "f.htm"}, Action::UsageError, "", "", false},
    {"IncludeWithoutRecursive", {"--include", "*.txt", "f.htm"}, Action::UsageError, "", "", false},
    {"EmptyInclude", {"-r", "--include", "", "f.htm"}, Action::UsageError, "", "", false},
};
INSTANTIATE_TEST_SUITE_P(Arguments, CliOptionsTable, ::testing::ValuesIn(kCliCases),
                         testing::CaseName());

// The options of a batch, which the table above leaves at their defaults.
struct BatchCase {
    const char* name;
    std::vector<std::string> arguments;
    bool recursive;
    // The patterns in the order given: a repeated --include adds to the list and does not replace
    // it.
    std::vector<std::string> includePatterns;
    // Here 0 means that no count was given. It cannot be mistaken for a user's choice, because -j
    // 0 is a usage error in the table above.
    unsigned jobs;
    bool dryRun;
    bool diff;
    bool failOnClash;
};

class BatchOptionsTable : public ::testing::TestWithParam<BatchCase> {};

TEST_P(BatchOptionsTable, Parses) {
    const BatchCase& c = GetParam();
    const CliOptions options = ParseCliOptions(c.arguments);
    // Stops at a refused command line and shows the parser's reason, as the comparisons below
    // would only add noise.
    ASSERT_EQ(options.Action, Action::Clean) << options.Error;
    EXPECT_EQ(options.Recursive, c.recursive);
    EXPECT_EQ(options.IncludePatterns, c.includePatterns);
    EXPECT_EQ(options.Jobs, c.jobs);
    EXPECT_EQ(options.DryRun, c.dryRun);
    EXPECT_EQ(options.Diff, c.diff);
    EXPECT_EQ(options.FailOnClash, c.failOnClash);
    // The same two paths are expected from each row, in this order, wherever the options stand:
    // before, between or after a "--", which is not itself a path.
    EXPECT_EQ(options.Paths, (std::vector<std::string>{"site", "f.htm"}));
}

// Each option is tried with the others at their defaults, so an option that sets a second field
// shows up. --diff does so on purpose: it turns on the dry run too. The number of jobs may be
// joined to its letter, as in -j2, and 256 is the largest that passes.
const BatchCase kBatchCases[] = {
    {"Defaults", {"site", "f.htm"}, false, {}, 0, false, false, false},
    {"Recursive", {"-r", "site", "f.htm"}, true, {}, 0, false, false, false},
    {"RecursiveLong", {"site", "--recursive", "f.htm"}, true, {}, 0, false, false, false},
    {"Includes",
     {"-r", "--include", "*.xhtml", "site", "--include", "*.shtml", "f.htm"},
     true,
     {"*.xhtml", "*.shtml"},
     0,
     false,
     false,
     false},
    {"Jobs", {"-j", "8", "site", "f.htm"}, false, {}, 8, false, false, false},
    {"JobsLong", {"--jobs", "256", "site", "f.htm"}, false, {}, 256, false, false, false},
    {"JobsJoined", {"-j2", "site", "f.htm"}, false, {}, 2, false, false, false},
    {"DryRun", {"-n", "site", "f.htm"}, false, {}, 0, true, false, false},
    {"DryRunLong", {"--dry-run", "site", "f.htm"}, false, {}, 0, true, false, false},
    {"DiffIsADryRun", {"--diff", "site", "f.htm"}, false, {}, 0, true, true, false},
    {"FailOnClash", {"--fail-on-clash", "site", "f.htm"}, false, {}, 0, false, false, true},
    {"OptionsAfterDashDashArePaths", {"site", "--", "f.htm"}, false, {}, 0, false, false, false},
};
INSTANTIATE_TEST_SUITE_P(Arguments, BatchOptionsTable, ::testing::ValuesIn(kBatchCases),
                         testing::CaseName());

}  // namespace
}  // namespace tagclean
