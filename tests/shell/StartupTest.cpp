/*
 * Runs start-up and the open action against a scripted shell and compares its log, which fixes the
 * order of the steps as well as their presence. Start-up passes the gate, shows the window, sets
 * the title and then takes up the command line; a refusal at either of the first two ends it
 * there. A file from the command line leads into a loop of cleaning, message and dialog, while the
 * open action cleans one file and stops.
 */
#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "shell/ScriptedShell.h"
#include "shell/Startup.h"
#include "support/Recorders.h"

namespace tagclean {
namespace {

using testing::ScriptedShell;

class StartupTest : public ::testing::Test {
  protected:
    // Calls Main with a fixed program folder. The shell knows no files until a test names them, so
    // an unlisted name fails its check.
    bool Start(const std::string& commandLine) {
        return Main(values, {"C:\\Tools", commandLine}, shell, messages);
    }

    // Each message as "<caption>: <text>".
    std::vector<std::string> CaptionedTexts() const {
        std::vector<std::string> texts;
        for (const auto& shown : messages.shown) texts.push_back(shown.caption + ": " + shown.text);
        return texts;
    }

    ProgramValues values;
    ScriptedShell shell;
    testing::RecordingMessages messages;
};

// An empty command line is not even checked: the log ends with the title. The program's folder
// gains a closing backslash on the way into AppPath.
TEST_F(StartupTest, WithoutACommandLineTheWindowWaitsWithItsTitle) {
    EXPECT_TRUE(Start(""));
    EXPECT_EQ(values.AppPath, "C:\\Tools\\");
    EXPECT_EQ(values.AppTitle, "Tag Cleaner");
    EXPECT_EQ(values.CopyrightYears, "2026, 2026");
    EXPECT_EQ(values.CurrentFile, "");
    const std::vector<std::string> expected = {"show", "events", "title Tag Cleaner"};
    EXPECT_EQ(shell.log, expected);
    EXPECT_TRUE(messages.texts.empty());
}

// The values must be filled in before the gate is called, since it gets them as they are at that
// moment.
TEST_F(StartupTest, TheGateRunsOnceWithTheProgramsFolderAndTitle) {
    EXPECT_TRUE(Start(""));
    ASSERT_EQ(shell.gateSaw.size(), 1u);
    EXPECT_EQ(shell.gateSaw[0].AppPath, "C:\\Tools\\");
    EXPECT_EQ(shell.gateSaw[0].AppTitle, "Tag Cleaner");
    EXPECT_EQ(shell.gateSaw[0].CopyrightYears, "2026, 2026");
}

TEST_F(StartupTest, ARefusingGateEndsTheProgramBeforeAnyWindow) {
    shell.existing = {"A.htm"};
    shell.gatePasses = false;
    EXPECT_FALSE(Start("A.htm"));
    EXPECT_EQ(shell.gateSaw.size(), 1u);
    // The first log entry is read only if the check fails, and then the log has one; on an empty
    // log the call would be undefined.
    EXPECT_TRUE(shell.log.empty()) << shell.log.front();
    EXPECT_TRUE(messages.texts.empty()) << "start-up shows no message of its own";
    EXPECT_EQ(values.CurrentFile, "");
}

TEST_F(StartupTest, WithoutItsWindowTheProgramEndsBeforeTheCommandLine) {
    shell.existing = {"A.htm"};
    shell.windowCanBeMade = false;
    EXPECT_FALSE(Start("A.htm"));
    const std::vector<std::string> expected = {"show"};
    EXPECT_EQ(shell.log, expected);
}

// The quotes around the name go before the check, and the run uses the long form the check
// returns. The message shows that path in lower case, while CurrentFile keeps its letters.
TEST_F(StartupTest, CommandLineFileIsCleanedAndTheLoopEndsOnNo) {
    shell.existing = {"A.htm"};
    messages.answers = {MessageAnswer::No};
    Start("\"A.htm\"");
    const std::vector<std::string> expected = {"show",
                                               "events",
                                               "title Tag Cleaner",
                                               "check A.htm",
                                               "txtFile C:\\LONG\\A.htm",
                                               "events",
                                               "clean C:\\LONG\\A.htm"};
    EXPECT_EQ(shell.log, expected);
    EXPECT_EQ(values.CurrentFile, "C:\\LONG\\A.htm");
    const std::vector<std::string> texts = {
        "Tag Cleaner: Completed parsing of file:\rc:\\long\\a.htm\r\rDo you want to parse "
        "another file?"};
    EXPECT_EQ(CaptionedTexts(), texts);
}

// B.htm is set to fail, yet the loop still offers another file and starts the dialog from it. The
// empty second choice cancels, which ends the loop without a further message.
TEST_F(StartupTest, YesOffersTheDialogSeededWithTheLastFileUntilCancelled) {
    shell.existing = {"A.htm"};
    shell.failing = {"C:\\B.htm"};
    shell.choices = {"C:\\B.htm", ""};
    messages.answers = {MessageAnswer::Yes, MessageAnswer::Yes};
    Start("A.htm");
    // Skips the four steps up to the name check: show, events, title and check. A chosen file is
    // not checked again, so no further "check" appears.
    const std::vector<std::string> loop(shell.log.begin() + 4, shell.log.end());
    const std::vector<std::string> expected = {"txtFile C:\\LONG\\A.htm",
                                               "events",
                                               "clean C:\\LONG\\A.htm",
                                               "ask C:\\LONG\\A.htm",
                                               "events",
                                               "txtFile C:\\B.htm",
                                               "events",
                                               "clean C:\\B.htm",
                                               "ask C:\\B.htm",
                                               "events"};
    EXPECT_EQ(loop, expected);
    ASSERT_EQ(CaptionedTexts().size(), 2u);
    EXPECT_EQ(CaptionedTexts()[1],
              "Tag Cleaner: Failed parsing of file:\rc:\\b.htm\r\rDo you want to parse another "
              "file?");
    // The loop does not move the open action's starting point.
    EXPECT_EQ(values.CurrentFile, "C:\\LONG\\A.htm");
}

// Blanks alone still count as a name and are checked, unlike an empty command line. Two quoted
// names are not split: only the outermost quotes go, which leaves a.htm" "b.htm as one name that
// does not exist.
TEST_F(StartupTest, MissingFileIsNotCleaned) {
    for (const char* commandLine : {"missing.htm", "   ", "\"a.htm\" \"b.htm\""}) {
        shell.log.clear();
        EXPECT_TRUE(Start(commandLine));
        EXPECT_EQ(shell.log.size(), 4u) << commandLine;  // show, events, title, check
        EXPECT_EQ(values.CurrentFile, "");
    }
    EXPECT_EQ(shell.log.back(), "check a.htm\" \"b.htm");
}

// The opening quote and the blanks at the end are removed, but entry 3 is already the file's name
// being shown, where a closed quote would have brought the check. The missing file is thus noticed
// by the run itself.
TEST_F(StartupTest, UnclosedQuoteSkipsTheCheckAndTheRunReportsTheFailure) {
    shell.failing = {"missing b.htm"};
    Start("\"missing b.htm  ");
    EXPECT_EQ(shell.log[3], "txtFile missing b.htm");
    EXPECT_EQ(shell.log[5], "clean missing b.htm");
    // 36 characters are 13 for the caption with its colon and blank and 23 for the heading, so the
    // path after it is not compared.
    EXPECT_EQ(CaptionedTexts()[0].substr(0, 36), "Tag Cleaner: Failed parsing of file:");
}

// AppTitle is set by hand because Main, which fills it in, does not run here. The open action
// words its messages differently from the loop, with a capital "Parsing" and no question after it,
// and it does move CurrentFile.
TEST_F(StartupTest, OpenActionCleansTheChosenFileAndRemembersIt) {
    values.AppTitle = "Tag Cleaner";
    values.CurrentFile = "C:\\A.htm";
    shell.choices = {"C:\\Web\\B.HTM"};
    OpenAndCleanFile(values, shell, messages);
    const std::vector<std::string> expected = {"ask C:\\A.htm", "events", "txtFile C:\\Web\\B.HTM",
                                               "clean C:\\Web\\B.HTM"};
    EXPECT_EQ(shell.log, expected);
    EXPECT_EQ(values.CurrentFile, "C:\\Web\\B.HTM");
    const std::vector<std::string> texts = {
        "Tag Cleaner: Completed Parsing of file:\rc:\\web\\b.htm"};
    EXPECT_EQ(CaptionedTexts(), texts);

    shell.failing = {"C:\\C.htm"};
    shell.choices = {"C:\\C.htm"};
    OpenAndCleanFile(values, shell, messages);
    EXPECT_EQ(CaptionedTexts().back(),
              "Tag Cleaner: There are errors. Failed the parsing of file:\rc:\\c.htm");
}

// The dialog starts from CurrentFile, and an empty answer means cancel. The events are still
// processed once, so that step comes before the answer is acted on.
TEST_F(StartupTest, CancelledOpenActionChangesNothing) {
    values.CurrentFile = "C:\\A.htm";
    shell.choices = {""};
    OpenAndCleanFile(values, shell, messages);
    const std::vector<std::string> expected = {"ask C:\\A.htm", "events"};
    EXPECT_EQ(shell.log, expected);
    EXPECT_EQ(values.CurrentFile, "C:\\A.htm");
    EXPECT_TRUE(messages.texts.empty());
}

}  // namespace
}  // namespace tagclean
