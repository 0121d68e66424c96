/*
 * Feeds lines through RewriteLine and compares what comes back, with one EngineState per case, as
 * the state holds the tags sought, the mode and a tag still open from an earlier line. Two tables
 * share the RewriteTable fixture: in path mode a value loses its folders, in remove mode tags go
 * or elements are unwrapped. Single tests then cover the defaults the call stores in the state,
 * the open-tag flag, a very long line and an empty Tag1. A last table passes a sink along and
 * checks which values it is told of and with which line number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/TagRewriter.h"
#include "support/CaseName.h"

namespace tagclean {
namespace {

// The lines and the expected ones pair up one for one, since a line whose text is all removed
// still comes back as an empty one. TagOverThreeLines shows it: "SRC=1" in the middle of the tag
// becomes "", so three lines go in and three come out.
struct RewriteCase {
    const char* name;
    const char* tag1;  // "" with tag2 "" leaves the defaults to the rewriter
    const char* tag2;
    bool remove;
    std::vector<std::string> lines;
    std::vector<std::string> expected;
};

// The state is shared by reference across the lines, in page order: what one line leaves open
// decides how the next is read. With a fresh state per line, the second line of AnchorOverTwoLines
// would keep its folder, as nothing would mark its HREF= as inside a tag.
std::vector<std::string> RewriteAll(EngineState& state, const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& line : lines) out.push_back(RewriteLine(state, line));
    return out;
}

class RewriteTable : public ::testing::TestWithParam<RewriteCase> {};

TEST_P(RewriteTable, RewritesLinesInOrder) {
    const RewriteCase& c = GetParam();
    EngineState state;
    // Set before the first line, because RewriteLine writes its defaults into the state when it
    // finds both tags empty.
    state.ActiveTag1 = c.tag1;
    state.ActiveTag2 = c.tag2;
    state.RemoveTags = c.remove;
    EXPECT_EQ(RewriteAll(state, c.lines), c.expected);
}

const RewriteCase kPathCases[] = {
    {"QuotedRelativePath",
     "<IMG",
     "SRC=",
     false,
     {R"(<p><IMG SRC="images/a.gif" ALT="x"></p>)"},
     {R"(<p><IMG SRC="a.gif" ALT="x"></p>)"}},
    {"BothSeparators",
     "<IMG",
     "SRC=",
     false,
     {R"(<IMG SRC="a\b/c\d.gif">)"},
     {R"(<IMG SRC="d.gif">)"}},
    {"AbsoluteAndDrivePaths",
     "<IMG",
     "SRC=",
     false,
     {R"(<IMG SRC="/srv/www/x.png"> <IMG SRC="C:\My Pictures\y.png">)"},
     {R"(<IMG SRC="x.png"> <IMG SRC="y.png">)"}},
    {"UnquotedEndsAtSpace",
     "<IMG",
     "SRC=",
     false,
     {"<IMG SRC=img/a.gif WIDTH=2>"},
     {"<IMG SRC=a.gif WIDTH=2>"}},
    {"UnquotedEndsAtTagEnd",
     "<IMG",
     "SRC=",
     false,
     {"<IMG SRC=img/a.gif>x/y"},
     {"<IMG SRC=a.gif>x/y"}},
    {"QuotedValueMayHoldSpaces",
     "<IMG",
     "SRC=",
     false,
     {R"(<IMG SRC="my pics/a b.gif">)"},
     {R"(<IMG SRC="a b.gif">)"}},
    {"SingleQuotesStay",
     "<IMG",
     "SRC=",
     false,
     {"<IMG SRC='img/a.gif' ALT='p/q'>"},
     {"<IMG SRC='a.gif' ALT='p/q'>"}},
    {"FolderValueBecomesEmpty",
     "<IMG",
     "SRC=",
     false,
     {R"(<IMG SRC="dir/">)"},
     {R"(<IMG SRC="">)"}},
    {"LowerCaseMatches",
     "<IMG",
     "SRC=",
     false,
     {R"(<img src="a/b.gif">)"},
     {R"(<img src="b.gif">)"}},
    // Tag2 is sought once over the line: a later tag's Tag2 does not count
    // for a tag that ends before it, nor does one that stands at the ">".
    {"Tag2OfALaterTagOnly",
     "<IMG",
     "SRC=",
     false,
     {"<IMG ALT=1><IMG ALT='x>y'><IMG SRC=a/b.gif>"},
     {"<IMG ALT=1><IMG ALT='x>y'><IMG SRC=b.gif>"}},
    {"Tag2AtTheTagsEndIsOutsideIt",
     "<IMG",
     ">",
     false,
     {"<IMG SRC=a/b.gif>c/d.gif"},
     {"<IMG SRC=a/b.gif>c/d.gif"}},
    {"Tag2InsideAQuotedValueCounts",
     "<IMG",
     "SRC=",
     false,
     {R"(<IMG ALT="SRC=a/b" SRC=c/d.gif>)"},
     {R"(<IMG ALT="SRC=b" SRC=c/d.gif>)"}},
    {"TwoImagesOnOneLine",
     "<IMG",
     "SRC=",
     false,
     {R"(<IMG SRC="a/1.gif"><IMG SRC="b/2.gif">)"},
     {R"(<IMG SRC="1.gif"><IMG SRC="2.gif">)"}},
    {"LowsrcIsNotSrc",
     "<IMG",
     "SRC=",
     false,
     {R"(<IMG LOWSRC="lo/a.gif" DATA-SRC="d/b.gif" SRC="hi/c.gif">)"},
     {R"(<IMG LOWSRC="lo/a.gif" DATA-SRC="d/b.gif" SRC="c.gif">)"}},
    {"OnlyFirstSrcOfATag",
     "<IMG",
     "SRC=",
     false,
     {R"(<IMG SRC="a/1.gif" SRC="b/2.gif">)"},
     {R"(<IMG SRC="1.gif" SRC="b/2.gif">)"}},
    {"SrcOutsideTheTagStays",
     "<IMG",
     "SRC=",
     false,
     {R"(<IMG ALT=1> <SCRIPT SRC="js/x.js"></SCRIPT> <IMG SRC="i/y.gif">)"},
     {R"(<IMG ALT=1> <SCRIPT SRC="js/x.js"></SCRIPT> <IMG SRC="y.gif">)"}},
    {"QuotedTagEndDoesNotEndTheTag",
     "<IMG",
     "SRC=",
     false,
     {R"(<img alt="a>b" src="x/y.png"> <IMG ALT='c>d' SRC=p/q.gif> <IMG ALT=it's SRC="r/s">)"},
     {R"(<img alt="a>b" src="y.png"> <IMG ALT='c>d' SRC=q.gif> <IMG ALT=it's SRC="s">)"}},
    {"LinesWithoutTag1Stay",
     "<IMG",
     "SRC=",
     false,
     {"", "plain a/b text", R"(<P SRC="a/b">)"},
     {"", "plain a/b text", R"(<P SRC="a/b">)"}},
    {"SrcOnNextLineIsLeftAlone",
     "<IMG",
     "SRC=",
     false,
     {"<IMG SRC=", R"("a/b.gif">)", R"(<SCRIPT SRC="js/x.js">)"},
     {"<IMG SRC=", R"("a/b.gif">)", R"(<SCRIPT SRC="js/x.js">)"}},
    {"TagOverLinesEndsAtItsEnd",
     "<IMG",
     "SRC=",
     false,
     {"<IMG ALT=1", R"(SRC="a/b.gif" WIDTH=2> <P SRC="c/d.gif">)", "<IMG",
      R"(ALT=2> <P SRC="e/f.gif">)", R"(<SCRIPT SRC="js/x.js">)"},
     {"<IMG ALT=1", R"(SRC="b.gif" WIDTH=2> <P SRC="c/d.gif">)", "<IMG",
      R"(ALT=2> <P SRC="e/f.gif">)", R"(<SCRIPT SRC="js/x.js">)"}},
    {"OpenTagGoesOnOverEmptyLines",
     "<IMG",
     "SRC=",
     false,
     {"<IMG", "", "  ALT=x", R"(  SRC="a/b.gif">)"},
     {"<IMG", "", "  ALT=x", R"(  SRC="b.gif">)"}},
    {"ContinuationThenFurtherTags",
     "<IMG",
     "SRC=",
     false,
     {"<IMG", R"(SRC="a/1.gif"><IMG SRC="b/2.gif">)"},
     {"<IMG", R"(SRC="1.gif"><IMG SRC="2.gif">)"}},
    {"WholeNamesOnlyForTag1",
     "<A",
     "HREF=",
     false,
     {R"(<ABBR HREF="a/b"> <AREA HREF="c/d"> <A-X HREF="e/f"> <A HREF="g/h">)"},
     {R"(<ABBR HREF="a/b"> <AREA HREF="c/d"> <A-X HREF="e/f"> <A HREF="h">)"}},
    {"FrameIsNotFrameset",
     "<FRAME",
     "SRC=",
     false,
     {R"(<FRAMESET SRC="a/b"><FRAME SRC="c/d.htm">)"},
     {R"(<FRAMESET SRC="a/b"><FRAME SRC="d.htm">)"}},
    {"AnchorContentIsNoPartOfTheTag",
     "<A",
     "HREF=",
     false,
     {R"(<A NAME="x">Top</A> <LINK HREF="css/y.css">)"},
     {R"(<A NAME="x">Top</A> <LINK HREF="css/y.css">)"}},
    {"AnchorOverTwoLines",
     "<A",
     "HREF=",
     false,
     {R"(<A NAME="t")", R"(HREF="a/b.htm">x</A> <LINK HREF="c/d.css">)"},
     {R"(<A NAME="t")", R"(HREF="b.htm">x</A> <LINK HREF="c/d.css">)"}},
    {"AnchorOpenedOverLinesEndsAtItsTagEnd",
     "<A",
     "HREF=",
     false,
     {"<A", R"(NAME="n">text)", R"(HREF="x/1.htm" more)", R"(</A> HREF="y/2.htm")"},
     {"<A", R"(NAME="n">text)", R"(HREF="x/1.htm" more)", R"(</A> HREF="y/2.htm")"}},
    {"FrameOverLines",
     "<FRAME",
     "SRC=",
     false,
     {R"(<FRAME NAME="main")", R"(SRC="a/b.htm">)", R"(<IMG SRC="c/d.gif">)"},
     {R"(<FRAME NAME="main")", R"(SRC="b.htm">)", R"(<IMG SRC="c/d.gif">)"}},
    {"FrameEndingWithoutSrc",
     "<FRAME",
     "SRC=",
     false,
     {R"(<FRAME NAME="main")", R"(NAME2="x">)", R"(<IMG SRC="c/d.gif">)"},
     {R"(<FRAME NAME="main")", R"(NAME2="x">)", R"(<IMG SRC="c/d.gif">)"}},
    {"TypedTagContentStays",
     "<TABLE",
     "BACKGROUND=",
     false,
     {"<TABLE BORDER=1>", R"(<TD BACKGROUND="x/y.gif">)", R"(<TABLE BACKGROUND="p/q.gif">)"},
     {"<TABLE BORDER=1>", R"(<TD BACKGROUND="x/y.gif">)", R"(<TABLE BACKGROUND="q.gif">)"}},
    {"TypedTagOverLines",
     "<TABLE",
     "BACKGROUND=",
     false,
     {"<TABLE BORDER=1", R"(BACKGROUND="img/bg.gif">)", R"(<TD BACKGROUND="x/y.gif">)"},
     {"<TABLE BORDER=1", R"(BACKGROUND="bg.gif">)", R"(<TD BACKGROUND="x/y.gif">)"}},
    {"TypedTagWithDefaultTag2",
     "<TABLE",
     "",
     false,
     {"<TABLE>", "see docs/a/b.txt here"},
     {"<TABLE>", "see docs/a/b.txt here"}},
    {"QuotedValueEndsAtItsOwnQuote",
     "<IMG",
     "SRC=",
     false,
     {R"(<IMG SRC="a/b>c/d.gif"> <IMG SRC='e>f/g.gif'>)"},
     {R"(<IMG SRC="d.gif"> <IMG SRC='g.gif'>)"}},
    {"QuotedTagEndOnAContinuationLine",
     "<IMG",
     "SRC=",
     false,
     {"<IMG", R"(SRC="a/b>c/d.gif"> <P SRC="e/f">)"},
     {"<IMG", R"(SRC="d.gif"> <P SRC="e/f">)"}},
    {"UnclosedQuoteEndsTheValueAtTheTagEnd",
     "<IMG",
     "SRC=",
     false,
     {R"(<IMG SRC="a/b.gif> see x/y)"},
     {R"(<IMG SRC="b.gif> see x/y)"}},
    {"BlanksBeforeTheQuote",
     "<IMG",
     "SRC=",
     false,
     {"<IMG ALT = \"a>b\" SRC=x/y.gif> <P SRC=\"c/d\">", "<IMG SRC= \"a/b c.gif\">",
      "<IMG SRC=\t'p>q/r.gif'>", "<IMG SRC= s/t.gif>"},
     {"<IMG ALT = \"a>b\" SRC=y.gif> <P SRC=\"c/d\">", "<IMG SRC= \"b c.gif\">",
      "<IMG SRC=\t'r.gif'>", "<IMG SRC= s/t.gif>"}},
    {"SpaceWhenTag2Empty", "<IMG", "", false, {"<IMG a/b.gif c/d"}, {"<IMG b.gif c/d"}},
    {"DefaultsWhenBothEmpty", "", "", false, {R"(<IMG SRC="a/b.gif">)"}, {R"(<IMG SRC="b.gif">)"}},
};
// The prefix keeps these cases apart from the RemoveMode ones, which run through the same fixture.
// GoogleTest accepts no duplicate parameter names within one instantiation.
INSTANTIATE_TEST_SUITE_P(PathMode, RewriteTable, ::testing::ValuesIn(kPathCases),
                         testing::CaseName());

// Tag2 chooses what goes: ">" drops the tag itself, a closing tag drops the opening and closing
// tags and keeps the content, and with HREF= the line stays as it is. Both tags empty also leave
// the line alone, as the default Tag2 is SRC=. Only the tags' own bytes go, so the blanks on both
// sides remain and "a", tag, "b" gives two spaces between the letters. In NestedElements two
// opening tags take two closing ones with them; the third has no partner and stays, like the one
// in StrayCloseTagStays.
const RewriteCase kRemoveCases[] = {
    {"WholeTagGoes", "<IMG", ">", true, {R"(a <IMG SRC="x.gif"> b)"}, {"a  b"}},
    {"QuotesAroundTagStay",
     "<IMG",
     ">",
     true,
     {R"(say "<IMG SRC=a.gif>" x <IMG SRC=b.gif> y)"},
     {R"(say "" x  y)"}},
    {"TagOverTwoLines", "<IMG", ">", true, {"a<IMG SRC=1>b<IMG SRC=2", "c> d"}, {"ab", " d"}},
    {"TagOverThreeLines", "<IMG", ">", true, {"x <IMG", "SRC=1", "W=2> y"}, {"x ", "", " y"}},
    {"WholeNameOnly", "<IMG", ">", true, {"<IMGS X><IMG Y>z"}, {"<IMGS X>z"}},
    {"AnchorsUnwrapped",
     "<A",
     "</A>",
     true,
     {R"(see <A HREF="a.htm">Home</A> | <A HREF="b.htm">About</A>.)"},
     {"see Home | About."}},
    {"ContentOverLines",
     "<A",
     "</A>",
     true,
     {R"(pre <A HREF="x">one)", "two", "three</A> post"},
     {"pre one", "two", "three post"}},
    {"OpeningTagOverLines",
     "<A",
     "</A>",
     true,
     {"pre <A", R"(HREF="x">one)", "two</A> post"},
     {"pre ", "one", "two post"}},
    {"StrayCloseTagStays", "<A", "</A>", true, {"</A> then <A HREF=1>t</A>"}, {"</A> then t"}},
    {"QuotedTagEndInRemovedTags",
     "<IMG",
     ">",
     true,
     {R"(a<IMG ALT="x>y" SRC=1>b<IMG ALT = 'p>q'>c)"},
     {"abc"}},
    {"QuotedTagEndInUnwrappedTags",
     "<A",
     "</A>",
     true,
     {R"(<a title="1>2" href="x/y">text</a>)"},
     {"text"}},
    {"NestedElements",
     "<DIV",
     "</DIV>",
     true,
     {"<DIV a><DIV b>in</DIV>mid</DIV>out</DIV>"},
     {"inmidout</DIV>"}},
    {"OtherTagsStay", "<A", "</A>", true, {"<ABBR>x</ABBR> <A>y</A>"}, {"<ABBR>x</ABBR> y"}},
    {"LowerCaseUnwrapped", "<A", "</A>", true, {R"(<a href="q">t</a>)"}, {"t"}},
    {"OtherTag2LeavesLines",
     "<A",
     "HREF=",
     true,
     {R"(<A HREF="x/y">t</A>)"},
     {R"(<A HREF="x/y">t</A>)"}},
    {"DefaultsRemoveImages", "", "", true, {"<IMG SRC=1>"}, {"<IMG SRC=1>"}},
};
INSTANTIATE_TEST_SUITE_P(RemoveMode, RewriteTable, ::testing::ValuesIn(kRemoveCases),
                         testing::CaseName());

// A line without a tag is enough to have the defaults stored, so a caller can read from the state
// which tags were in force.
TEST(RewriteLineDefaults, StoresDefaultTags) {
    EngineState state;
    RewriteLine(state, "x");
    EXPECT_EQ(state.ActiveTag1, "<IMG");
    EXPECT_EQ(state.ActiveTag2, "SRC=");

    // Needs a state of its own, since the first one already holds both defaults. With Tag1 given,
    // an empty Tag2 becomes a blank instead of SRC=, so the value is whatever follows the first
    // blank in the tag: "a/b.gif c/d" there gives "b.gif c/d", as in SpaceWhenTag2Empty.
    EngineState onlyTag1;
    onlyTag1.ActiveTag1 = "<A";
    RewriteLine(onlyTag1, "x");
    EXPECT_EQ(onlyTag1.ActiveTag2, " ");
}

// The first line has no ">", so the flag must outlast the call; the ">" of the second line clears
// it. If it stayed set, text after the tag would be taken for attributes.
TEST(RewriteLineState, OpenTagIsCarriedToTheNextLine) {
    EngineState state;
    RewriteLine(state, "<IMG ALT=1");
    EXPECT_TRUE(state.Scan.InsideTag);
    RewriteLine(state, "WIDTH=2>");
    EXPECT_FALSE(state.Scan.InsideTag);
}

// The line is 1.9 million bytes long, 19 for each tag. Work that starts over from the line's
// beginning or runs to its end for each tag would grow with the square of the tag count, and
// recursion per tag could exhaust the stack.
TEST(RewriteLineLimits, HundredThousandTagsOnOneLine) {
    std::string line;
    std::string expected;
    for (int i = 0; i < 100000; ++i) {
        line += R"(<IMG SRC="d/a.gif">)";
        // Two bytes fewer than the input tag, as "d/" goes.
        expected += R"(<IMG SRC="a.gif">)";
    }
    EngineState state;
    EXPECT_EQ(RewriteLine(state, line), expected);
}

// There is nothing to compare: the test passes by returning. An empty needle matches at any place
// and has no length to step over, so a search loop that moves on by the needle's length would
// stand still.
TEST(RewriteLineLimits, EmptyTag1EndsOnEveryLine) {
    for (bool remove : {false, true}) {
        EngineState state;
        state.ActiveTag1 = "";
        // Tag2 must be filled in, as with both empty the defaults would replace the empty Tag1
        // under test.
        state.ActiveTag2 = remove ? ">" : "SRC=";
        state.RemoveTags = remove;
        RewriteLine(state, R"(a SRC="x/y" b> c SRC=z/w)");
        // An empty line, met with whatever state the first one left behind.
        RewriteLine(state, "");
    }
}

// What a sink was told, one "line: value -> name" per stripped value.
class ToldValues final : public StrippedValueSink {
  public:
    void OnStripped(std::string_view value, std::string_view bareName,
                    std::uint64_t lineNumber) override {
        // The text is copied out of the views into an owned string, so the entry does not depend
        // on how long the line behind them lives.
        told.push_back(std::to_string(lineNumber) + ": " + std::string(value) + " -> " +
                       std::string(bareName));
    }
    // Kept in the order of the calls, which the comparison with the expected list therefore checks
    // too.
    std::vector<std::string> told;
};

// Names no tags, so these cases run with the defaults, IMG and SRC=. The expected entries use the
// text form that ToldValues builds.
struct StrippedCase {
    const char* name;
    bool remove;
    std::vector<std::string> lines;
    std::vector<std::string> told;
};

class StrippedTable : public ::testing::TestWithParam<StrippedCase> {};

// The sink hears of exactly the values that lose a folder, as the page had
// them, with the line they stand on; a value without a folder is no news.
TEST_P(StrippedTable, TellsEachStrippedValueWithItsLine) {
    const StrippedCase& c = GetParam();
    EngineState state;
    state.RemoveTags = c.remove;
    ToldValues sink;
    std::uint64_t lineNumber = 0;
    // The caller does the counting, and the increment comes before the call, so the first line is
    // number 1. The rewritten line is dropped here, as RewriteTable checks that.
    for (const std::string& line : c.lines) RewriteLine(state, line, &sink, ++lineNumber);
    EXPECT_EQ(sink.told, c.told);
}

const StrippedCase kStrippedCases[] = {
    {"QuotedAndBare",
     false,
     {"<IMG SRC=\"a/b.gif\"> <IMG SRC=c\\d.png>"},
     {"1: a/b.gif -> b.gif", "1: c\\d.png -> d.png"}},
    {"NoFolderIsNotTold", false, {"<IMG SRC=\"b.gif\">"}, {}},
    {"ValueOnTheTagsNextLine",
     false,
     {"<p>", "<IMG ALT=\"x\"", "  SRC=\"../up/pic.gif\">"},
     {"3: ../up/pic.gif -> pic.gif"}},
    {"QuoteKeepsTheGreaterThan", false, {"<IMG SRC=\"a/b>c/d.gif\">"}, {"1: a/b>c/d.gif -> d.gif"}},
    {"RemoveModeTellsNothing", true, {"<IMG SRC=\"a/b.gif\">"}, {}},
};
INSTANTIATE_TEST_SUITE_P(PathMode, StrippedTable, ::testing::ValuesIn(kStrippedCases),
                         testing::CaseName());

}  // namespace
}  // namespace tagclean
