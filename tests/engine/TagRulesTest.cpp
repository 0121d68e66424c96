/*
 * Checks two pure string rules: where a typed tag is cut, and which Tag2, note and prompt follow
 * from Tag1 and the mode.
 */
#include <gtest/gtest.h>

#include "engine/TagRules.h"

namespace tagclean {
namespace {

// A ">" in first place does not count as the end, so ">IMG>x" is cut at the second one and gives
// ">IMG".
TEST(CutAtTagEnd, CutsBeforeALaterTagEnd) {
    EXPECT_EQ(CutAtTagEnd("<IMG>SRC"), "<IMG");
    EXPECT_EQ(CutAtTagEnd(">IMG"), ">IMG");
    EXPECT_EQ(CutAtTagEnd(">IMG>x"), ">IMG");
    EXPECT_EQ(CutAtTagEnd(""), "");
}

struct RuleCase {
    const char* tag1;
    bool remove;
    const char* tag2;
    const char* note;
    bool askForTag2;
};

class Tag2AndNoteTable : public ::testing::TestWithParam<RuleCase> {};

TEST_P(Tag2AndNoteTable, FollowsFromTag1AndMode) {
    const RuleCase& c = GetParam();
    const Tag2AndNote result = Tag2AndNoteFor(c.tag1, c.remove);
    EXPECT_EQ(result.Tag2, c.tag2);
    EXPECT_EQ(result.Note, c.note);
    EXPECT_EQ(result.AskForTag2, c.askForTag2);
}

// Only the anchor is put in upper case; "<Table" keeps its spelling in "</Table>". Path mode knows
// no Tag2 for TABLE, so it leaves Tag2 and note empty and asks.
const RuleCase kRules[] = {
    {"<IMG", false, "SRC=", " Remove the path from each TAG <IMG", false},
    {"<img", false, "SRC=", " Remove the path from each TAG <img", false},
    {"<FRAME", false, "SRC=", " Remove the path from each TAG <FRAME", false},
    {"<a", false, "HREF=", " Remove the path from each TAG <A", false},
    {"<TABLE", false, "", "", true},
    {"<IMG", true, ">", " Remove all TAG <IMG", false},
    {"<a", true, "</A>", " Remove all TAG <A", false},
    {"<FRAME", true, "</FRAME>", " Remove all TAG <FRAME>", false},
    {"<Table", true, "</Table>", " Remove all TAG <Table>", false},
    {"", true, "</>", " Remove all TAG >", false},
};
INSTANTIATE_TEST_SUITE_P(Table, Tag2AndNoteTable, ::testing::ValuesIn(kRules));

}  // namespace
}  // namespace tagclean
