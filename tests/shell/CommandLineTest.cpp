/*
 * Checks the text side of starting the program, with no window or file involved.
 * ArgumentsAfterProgramName takes the program name off the received line, and ParseCommandLine
 * turns the rest into one file name and a flag that says whether the file's existence is to be
 * checked. One test joins the two, because blanks kept by the first decide what the second
 * answers. The last tests pin the wording of the result boxes and how file names are put in lower
 * case.
 */
#include <gtest/gtest.h>

#include "shell/CommandLine.h"
#include "shell/ResultTexts.h"
#include "support/CaseName.h"

namespace tagclean {
namespace {

struct CommandLineCase {
    std::string name;
    std::string commandLine;
    std::string file;
    bool checkExists;
};

class CommandLineParsing : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineParsing, GivesOneName) {
    const CommandLineCase& c = GetParam();
    const std::optional<CommandLineFile> parsed = ParseCommandLine(c.commandLine);
    // Ends the test before the optional is read when there is no file.
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->Name, c.file);
    EXPECT_EQ(parsed->CheckExists, c.checkExists);
}

// Outer spaces go first, tabs stay, then one quote is taken off each end. In the row
// SpaceBeforeClosingQuoteStays the spaces after the opening quote go as well, but the one before
// the closing quote is kept. Without a closing quote the flag is false. A single quote counts as
// the opening one only, while two of them enclose an empty name that is checked. Quotes further
// inside are left as they are.
const CommandLineCase kCommandLines[] = {
    {"Plain", "C:\\a.htm", "C:\\a.htm", true},
    {"SpacesTrimmed", "  C:\\a.htm  ", "C:\\a.htm", true},
    {"TabsKept", "\tC:\\a.htm\t", "\tC:\\a.htm\t", true},
    {"Quoted", "\"C:\\My Pages\\a.htm\"", "C:\\My Pages\\a.htm", true},
    {"SpaceBeforeClosingQuoteStays", "\"  C:\\a b.htm \"  ", "C:\\a b.htm ", true},
    {"OpenQuoteOnlyIsUntested", "\"C:\\a b.htm ", "C:\\a b.htm", false},
    {"TwoQuotedNamesAreOne", "\"a.htm\" \"b.htm\"", "a.htm\" \"b.htm", true},
    {"SpacesOnlyIsAnEmptyName", "   ", "", true},
    {"QuoteAlone", "\"", "", false},
    {"TwoQuotes", "\"\"", "", true},
};
INSTANTIATE_TEST_SUITE_P(Lines, CommandLineParsing, ::testing::ValuesIn(kCommandLines),
                         testing::CaseName());

// An empty line means no file at all, whereas a line of spaces in the table above is a file with
// an empty name.
TEST(CommandLineParsing, EmptyCommandLineHasNoFile) {
    EXPECT_FALSE(ParseCommandLine("").has_value());
}

struct ReceivedLineCase {
    std::string name;
    std::string received;  // the whole command line, program name first
    std::string arguments;
};

class ArgumentsAfterTheProgramName : public ::testing::TestWithParam<ReceivedLineCase> {};

TEST_P(ArgumentsAfterTheProgramName, KeepWhatFollowsTheOneSeparator) {
    EXPECT_EQ(ArgumentsAfterProgramName(GetParam().received), GetParam().arguments);
}

// An unquoted name ends at the first space or tab, a quoted one at its closing quote. One
// separator is then dropped if there is one, so four spaces after the plain name leave three.
// Everything after it is kept as it stands, quotes and trailing blanks included.
const ReceivedLineCase kReceivedLines[] = {
    {"PlainName", "C:\\tc\\tagclean.exe a.htm", "a.htm"},
    {"QuotedNameWithSpaces", "\"C:\\Program Files\\tagclean.exe\" a.htm", "a.htm"},
    {"QuotedFileKeepsItsQuotes", "tagclean.exe \"C:\\My Pages\\a.htm\"", "\"C:\\My Pages\\a.htm\""},
    {"NameAlone", "tagclean.exe", ""},
    {"QuotedNameAlone", "\"C:\\a b\\tagclean.exe\"", ""},
    {"OneSpaceAfterTheNameIsOnlyTheSeparator", "tagclean.exe ", ""},
    {"SpacesAfterThePlainName", "tagclean.exe    ", "   "},
    {"SpacesAfterTheQuotedName", "\"C:\\tagclean.exe\"   ", "  "},
    {"TabSeparates", "tagclean.exe\ta.htm", "a.htm"},
    {"LaterBlanksAndTabsStay", "tagclean.exe  \ta.htm ", " \ta.htm "},
    {"NothingBetweenQuotedNameAndFile", "\"C:\\tagclean.exe\"a.htm", "a.htm"},
    {"UnclosedQuotedNameTakesAll", "\"C:\\tagclean.exe a.htm", ""},
    {"Empty", "", ""},
};
INSTANTIATE_TEST_SUITE_P(Lines, ArgumentsAfterTheProgramName, ::testing::ValuesIn(kReceivedLines),
                         testing::CaseName());

TEST(ArgumentsAfterTheProgramName, SpacesReachStartUpAsAnEmptyName) {
    // Four spaces lose one as the separator; the other three are trimmed to an empty name, which
    // is still a name.
    const std::optional<CommandLineFile> parsed =
        ParseCommandLine(ArgumentsAfterProgramName("\"C:\\tagclean.exe\"    "));
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->Name, "");
    EXPECT_TRUE(parsed->CheckExists);
}

TEST(ResultTexts, NameTheFileInLowerCaseAfterACr) {
    EXPECT_EQ(ParseAnotherFileText(true, "C:\\Web\\Index.HTM"),
              "Completed parsing of file:\rc:\\web\\index.htm\r\rDo you want to parse another "
              "file?");
    EXPECT_EQ(ParseAnotherFileText(false, "A.htm"),
              "Failed parsing of file:\ra.htm\r\rDo you want to parse another file?");
    EXPECT_EQ(OpenResultText(true, "X.HTM"), "Completed Parsing of file:\rx.htm");
    EXPECT_EQ(OpenResultText(false, "X.HTM"),
              "There are errors. Failed the parsing of file:\rx.htm");
    // With an empty name only the two CRs and the sentence are left.
    EXPECT_EQ(FileNotFoundText(""), "\r\rFile not found.");
}

TEST(ResultTexts, NameTheFileWithEveryLetterInLowerCase) {
    // ÄRZTE\ÉTÉ.HTM
    const std::string name = "C:\\\xC3\x84RZTE\\\xC3\x89T\xC3\x89.HTM";
    // The text is UTF-8, where these capitals and their small letters are two bytes each: C3 84
    // becomes C3 A4 and C3 89 becomes C3 A9. Lowering byte by byte as ASCII would leave them
    // unchanged.
    const std::string lower = "c:\\\xC3\xA4rzte\\\xC3\xA9t\xC3\xA9.htm";
    EXPECT_EQ(ParseAnotherFileText(true, name),
              "Completed parsing of file:\r" + lower + "\r\rDo you want to parse another file?");
    EXPECT_EQ(OpenResultText(false, name),
              "There are errors. Failed the parsing of file:\r" + lower);
    // A byte that is no character of the code page stays, and so does the name.
    EXPECT_EQ(OpenResultText(true, "\xC4RZTE.HTM"), "Completed Parsing of file:\r\xC4rzte.htm");
}

}  // namespace
}  // namespace tagclean
