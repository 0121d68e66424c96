#include <gtest/gtest.h>

#include "cli/CliOptions.h"
#include "support/CaseName.h"

namespace tagclean {
namespace {

using Action = CliOptions::Action;

struct CliCase {
    const char* name;
    std::vector<std::string> arguments;
    Action action;
    const char* tag1;
    const char* tag2;
    bool remove;
};

class CliOptionsTable : public ::testing::TestWithParam<CliCase> {};

TEST_P(CliOptionsTable, Parses) {
    const CliCase& c = GetParam();
    const CliOptions options = ParseCliOptions(c.arguments);
    EXPECT_EQ(options.action, c.action);
    if (c.action != Action::Clean) return;
    EXPECT_EQ(options.tag1, c.tag1);
    EXPECT_EQ(options.tag2, c.tag2);
    EXPECT_EQ(options.remove, c.remove);
    EXPECT_EQ(options.paths.back(), "f.htm");
}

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
};
INSTANTIATE_TEST_SUITE_P(Arguments, CliOptionsTable, ::testing::ValuesIn(kCliCases),
                         testing::CaseName());

}  // namespace
}  // namespace tagclean
