/*
 * Checks the About window's text line by line, along with the version text and the CR count. The
 * text is split at its CRs and compared with whole expected layouts, so a line that moves shows up
 * as well as one that changes. The runs of blanks in the last two lines stand where the link
 * labels are drawn, so their lengths are checked too, both by character count and by measured
 * width.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CaseName.h"
#include "ui/AboutText.h"

namespace tagclean {
namespace {

using Lines = std::vector<std::string>;

AboutFacts TestFacts() {
    return {"Tag Cleaner",
            {2, 3, 10},
            "2026, 2026",
            {"Ann Maker", "ann@mail.example", "https://ann.example/", "Springfield"}};
}

// Split at every CR: n CRs give n + 1 lines, so the lines show every CR.
Lines SplitAtCr(const std::string& text) {
    // Starting with one empty line makes an empty text give one line and a closing CR give an
    // empty last one.
    Lines lines(1);
    for (const char c : text) {
        if (c == '\r') {
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

const std::string kTitle = "Tag Cleaner  -  version 2.3.10";
const std::string kCopyright = "Copyright \xC2\xA9 2026, 2026 Ann Maker";
const std::string kCity = "Springfield";
const std::string kPrompt = "for comments or bugs send e-mail to address:";
// The e-mail address has 16 characters, the web address 20.
const std::string kLinkLine = std::string(16 + 12, ' ') + "or check for updates on the web:";
const std::string kWebRun(20, ' ');

struct TextCase {
    std::string name;
    std::string comment;
    Lines lines;
};

class AboutTextLines : public ::testing::TestWithParam<TextCase> {};

TEST_P(AboutTextLines, KeepThePromptAndTheLinkLinesInPlace) {
    const TextCase& c = GetParam();
    const std::string text = BuildAboutText(c.comment, TestFacts());
    EXPECT_EQ(SplitAtCr(text), c.lines);
    EXPECT_EQ(text.find('\n'), std::string::npos);
}

const Lines kBlankLayout = {"", kTitle, "", kCopyright, kCity, "", kPrompt, kLinkLine, kWebRun};
const TextCase kTexts[] = {
    {"BlankComment", "", kBlankLayout},
    {"SpacesOnly", "   ", kBlankLayout},
    {"BeginsWithCr", "\rhidden", kBlankLayout},
    {"OneLine",
     "A note",
     {kTitle, "A note", "", kCopyright, kCity, "", kPrompt, kLinkLine, kWebRun}},
    {"OneLineWithSpacesAround",
     "  A note ",
     {kTitle, "  A note ", "", kCopyright, kCity, "", kPrompt, kLinkLine, kWebRun}},
    {"TwoLines",
     "One\rTwo",
     {kTitle, "One", "Two", "", kCopyright, kCity, kPrompt, kLinkLine, kWebRun}},
    // The closing CR makes a second, empty line.
    {"EndsWithCr",
     "One\r",
     {kTitle, "One", "", "", kCopyright, kCity, kPrompt, kLinkLine, kWebRun}},
    {"ThreeLines",
     "One\rTwo\rThree",
     {kTitle, "One", "Two", "Three", kCopyright, kCity, kPrompt, kLinkLine, kWebRun}},
    // From four lines on, the prompt and the link lines move down.
    {"FourLines",
     "One\rTwo\rThree\rFour",
     {kTitle, "One", "Two", "Three", "Four", kCopyright, kCity, kPrompt, kLinkLine, kWebRun}},
    {"AmpersandAndCopyrightSignPassThrough",
     "R&D \xC2\xA9",
     {kTitle, "R&D \xC2\xA9", "", kCopyright, kCity, "", kPrompt, kLinkLine, kWebRun}},
};
INSTANTIATE_TEST_SUITE_P(Comments, AboutTextLines, ::testing::ValuesIn(kTexts),
                         testing::CaseName());

TEST(AboutText, BlankRunsCountTheAddressesCharactersNotTheirBytes) {
    AboutFacts facts = TestFacts();
    facts.Maker.Email = "j\xC3\xB6rg@mail.example";             // 17 characters, 18 bytes
    facts.Maker.WebAddress = "https://m\xC3\xBCller.example/";  // 23 characters
    const Lines lines = SplitAtCr(BuildAboutText("", facts));
    ASSERT_EQ(lines.size(), 9u);
    // Counting bytes would give 18 + 12 blanks here, and 24 instead of 23 in the line below.
    EXPECT_EQ(lines[7], std::string(17 + 12, ' ') + "or check for updates on the web:");
    EXPECT_EQ(lines[8], std::string(23, ' '));
}

struct BlankCase {
    std::string name;
    DrawnWidths drawn;
    std::size_t blanks;
};

class MailRun : public ::testing::TestWithParam<BlankCase> {};

// The address has 16 characters: 28 blanks unless the drawn link needs more.
TEST_P(MailRun, LeavesAtLeastABlankBetweenTheMailLinkAndTheTextAfterIt) {
    const BlankCase& c = GetParam();
    EXPECT_EQ(MailRunBlanks("ann@mail.example", c.drawn), c.blanks);
    // Building the whole text with the same widths shows that they reach the link line, not just
    // the helper.
    const Lines lines = SplitAtCr(BuildAboutText("", TestFacts(), c.drawn));
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[7], std::string(c.blanks, ' ') + "or check for updates on the web:");
}

// The widths are the drawn link's and one blank's, in pixels. A link of 109 needs 28 blanks of 4
// to cover it and one more to part them, so 29; 150 / 3 is 50, so 51. A link of 100 would need
// only 26, and the count of 28 stands. A blank width of 0 gives nothing to divide by, so the count
// stands there too.
const BlankCase kBlanks[] = {
    {"NotMeasured", {0, 0}, 28},
    {"NoBlankWidth", {500, 0}, 28},
    {"NarrowLinkKeepsTheCount", {100, 4}, 28},
    // 27 blanks of 4 pixels cover 108: one more parts them.
    {"LinkEndingInsideTheCount", {108, 4}, 28},
    {"LinkJustBeyondTheCount", {109, 4}, 29},
    {"WideSubstitutedFace", {150, 3}, 51},
};
INSTANTIATE_TEST_SUITE_P(DrawnWidths, MailRun, ::testing::ValuesIn(kBlanks), testing::CaseName());

struct VersionCase {
    std::string name;
    ProgramVersion version;
    std::string text;
};

class VersionTexts : public ::testing::TestWithParam<VersionCase> {};

TEST_P(VersionTexts, DropTheRevisionOnlyWhenMinorAndRevisionAreZero) {
    EXPECT_EQ(VersionText(GetParam().version), GetParam().text);
}

const VersionCase kVersions[] = {
    {"MajorOnly", {2, 0, 0}, "2.0"},
    {"RevisionWithoutMinor", {2, 0, 5}, "2.0.5"},
    {"MinorWithoutRevision", {2, 3, 0}, "2.3.0"},
    {"TwoDigitRevision", {2, 3, 10}, "2.3.10"},
    {"Zero", {0, 0, 0}, "0.0"},
    {"Largest", {65535, 65535, 65535}, "65535.65535.65535"},
};
INSTANTIATE_TEST_SUITE_P(Versions, VersionTexts, ::testing::ValuesIn(kVersions),
                         testing::CaseName());

TEST(CountLineBreaks, CountsLoneCrsOnlyAndHoldsAtTheLargest16BitNumber) {
    EXPECT_EQ(CountLineBreaks(""), 0);
    EXPECT_EQ(CountLineBreaks("no break"), 0);
    EXPECT_EQ(CountLineBreaks("a\rb"), 1);
    EXPECT_EQ(CountLineBreaks("\r\r\r"), 3);
    // The CR before an LF counts once, and neither LF adds to it.
    EXPECT_EQ(CountLineBreaks("a\r\nb\nc"), 1);
    // The count stops at 32767 instead of wrapping; 40000 forced into a signed 16-bit number would
    // come out as -25536.
    EXPECT_EQ(CountLineBreaks(std::string(40000, '\r')), 32767);
}

}  // namespace
}  // namespace tagclean
