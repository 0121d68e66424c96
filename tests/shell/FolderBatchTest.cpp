// A folder through the main window: a dry run that changes nothing, the
// question, the run and its summary, from the command line and from a drop.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/LetterCase.h"
#include "shell/FolderBatch.h"
#include "shell/ScriptedShell.h"
#include "support/Recorders.h"
#include "support/TempFolder.h"

namespace tagclean {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::WriteBytes;

// Two pages in nested folders that name two different pictures "x.gif". The
// boxes name the folder in lower case, as the single run's name their file.
class FolderBatchTest : public ::testing::Test {
  protected:
    // The members below are already set when this body runs, so the paths can be used here. The
    // pages are 23 and 24 bytes long, the 47 that the question reports.
    FolderBatchTest() {
        fs::create_directories(fs::path(site) / "sub");
        WriteBytes(first, "<IMG SRC=\"pics/x.gif\">\n");
        WriteBytes(second, "<IMG SRC=\"other/x.gif\">\n");
    }

    // Tells the scripted shell that the path is a folder, then starts the program with it as its
    // command line. Answers and stops must be set beforehand, as the whole run takes place inside
    // this call.
    bool Start(const std::string& commandLine) {
        shell.folders = {commandLine};
        return Main(values, {"C:\\Tools", commandLine}, shell, messages);
    }
    // A path below the site as the boxes show it: from the site.
    static std::string Below(std::string path) {
        std::replace(path.begin(), path.end(), '/', kFolderSeparator);
        return path;
    }
    // Both pages still have their first bytes, and no backup, the .bak file that cleaning leaves,
    // lies beside the first.
    bool Untouched() const {
        return ReadBytes(first) == "<IMG SRC=\"pics/x.gif\">\n" &&
               ReadBytes(second) == "<IMG SRC=\"other/x.gif\">\n" &&
               !testing::Exists(first + ".bak");
    }

    // Must stay the first member: the three paths after it are made from it.
    testing::TempFolder folder;
    std::string site = folder.File("site");
    std::string first = folder.File("site/a.htm");
    std::string second = folder.File("site/sub/b.html");
    ProgramValues values;
    testing::ScriptedShell shell;
    testing::RecordingMessages messages;
};

TEST_F(FolderBatchTest, CommandLineFolderAnsweredYesIsCleanedAndTheLoopGoesOn) {
    // Yes starts the cleaning; No declines another file after the summary and so ends the loop.
    messages.answers = {MessageAnswer::Yes, MessageAnswer::No};
    Start(site);

    // Cleaning cuts the picture's path down to its bare name and ends the line with CR LF. Both
    // pages now name "x.gif" although they meant different pictures, which is the clash that the
    // boxes report.
    EXPECT_EQ(ReadBytes(first), "<IMG SRC=\"x.gif\">\r\n");
    EXPECT_EQ(ReadBytes(second), "<IMG SRC=\"x.gif\">\r\n");
    ASSERT_EQ(messages.shown.size(), 2u);
    const auto& question = messages.shown[0];
    EXPECT_EQ(question.icon, MessageIcon::Question);
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);
    EXPECT_EQ(question.caption, "Tag Cleaner");
    // Clashing paths are given from the folder and not from the page: "other/x.gif" in sub/b.html
    // is listed as sub/other/x.gif.
    EXPECT_TRUE(question.text.starts_with("Parse the pages of folder:\r" + LowerCase(site) +
                                          "\r\r2 pages, 47 bytes.\r\r1 name clashes:\rx.gif: " +
                                          Below("pics/x.gif, sub/other/x.gif\r")))
        << question.text;
    const auto& summary = messages.shown[1];
    EXPECT_EQ(summary.buttons, MessageButtons::YesNo);
    EXPECT_EQ(summary.text, "Completed parsing of folder:\r" + LowerCase(site) +
                                "\r\r2 pages cleaned.\r\r1 name clashes.\rtagclean-cli -r "
                                "--clash-report FILE FOLDER lists every path and place.\r\rDo "
                                "you want to parse another file?");
    // The log holds other steps too, so only the two passes are picked out. They must come once
    // each, with the dry run first.
    const std::vector<std::string> passes = {"dry run", "clean pages"};
    std::vector<std::string> seen;
    for (const std::string& step : shell.log) {
        if (step == "dry run" || step == "clean pages") seen.push_back(step);
    }
    EXPECT_EQ(seen, passes);
}

TEST_F(FolderBatchTest, NoChangesNothingAndEndsTheLoop) {
    messages.answers = {MessageAnswer::No};
    Start(site);
    EXPECT_TRUE(Untouched());
    // A single box: after No there is neither a summary nor an offer of another file.
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(shell.log.back(), "dry run");
}

TEST_F(FolderBatchTest, YesToAnotherFileOpensTheDialogAndCleansTheFileChosen) {
    const std::string page = folder.File("page.htm");
    WriteBytes(page, "<IMG SRC=\"p/q.gif\">\n");
    shell.existing = {page};
    shell.choices = {page};
    // One answer for each box in turn: clean the folder, take another file, then stop after that
    // file.
    messages.answers = {MessageAnswer::Yes, MessageAnswer::Yes, MessageAnswer::No};
    Start(site);
    EXPECT_EQ(shell.log.back(), "clean " + page);
    // The dialog was asked with the folder just handled, not with an empty name.
    EXPECT_NE(std::find(shell.log.begin(), shell.log.end(), "ask " + site), shell.log.end());
}

TEST_F(FolderBatchTest, AFolderWithoutPagesIsSaidSo) {
    const std::string empty = folder.File("empty");
    fs::create_directories(empty);
    WriteBytes(folder.File("empty/notes.txt"), "no page");
    shell.folders = {empty};
    Main(values, {"C:\\Tools", empty}, shell, messages);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "There are no pages to parse in folder:\r" +
                                          LowerCase(empty) +
                                          "\r\rDo you want to parse another file?");
    // With no page found not even the dry run is begun; the notes file does not count as a page.
    EXPECT_EQ(shell.passes, 0);
}

TEST_F(FolderBatchTest, AStoppedLookAsksNothingAndChangesNothing) {
    // Pass 1 is the dry run, so the stop comes before there is anything to ask about.
    shell.stopBeforePass = 1;
    Start(site);
    EXPECT_TRUE(Untouched());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(shell.passes, 1);
}

TEST_F(FolderBatchTest, AStopBeforeAnyPageLeavesEveryPageUntouched) {
    // Pass 2 is the cleaning, which begins only after the Yes below. Unlike a stopped dry run it
    // does end in a summary, and the No answers its offer of another file.
    shell.stopBeforePass = 2;
    messages.answers = {MessageAnswer::Yes, MessageAnswer::No};
    Start(site);
    EXPECT_TRUE(Untouched());
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_TRUE(messages.shown[1].text.starts_with("Stopped parsing of folder:\r" +
                                                   LowerCase(site) +
                                                   "\r\rStopped after 0 of 2 pages: 0 cleaned."))
        << messages.shown[1].text;
}

// The window closed during the dry run (pass 1) or the cleaning (pass 2), as a
// page of twelve is begun: the pages begun are finished whole, no further
// page is begun, no box comes, and the program ends.
class ClosedDuringAPass : public FolderBatchTest, public ::testing::WithParamInterface<int> {
  protected:
    static constexpr std::size_t kPages = 12;

    // The base class has already written pages 0 and 1; this adds pages 2 to 11 to make twelve.
    ClosedDuringAPass() {
        for (std::size_t i = 2; i < kPages; ++i) WriteBytes(Page(i), Original(i));
    }
    std::string Page(std::size_t i) const {
        return i == 0   ? first
               : i == 1 ? second
                        : folder.File("site/p" + std::to_string(i) + ".htm");
    }
    // From page 2 on each picture has a name of its own, so the contents of two mixed-up pages
    // would not match.
    std::string Original(std::size_t i) const {
        return i == 0   ? "<IMG SRC=\"pics/x.gif\">\n"
               : i == 1 ? "<IMG SRC=\"other/x.gif\">\n"
                        : "<IMG SRC=\"p/" + std::to_string(i) + ".gif\">\n";
    }
    std::string Cleaned(std::size_t i) const {
        return i < 2 ? "<IMG SRC=\"x.gif\">\r\n"
                     : "<IMG SRC=\"" + std::to_string(i) + ".gif\">\r\n";
    }
    // Finished means both halves: the page has its new text and the backup holds the old one byte
    // for byte.
    bool IsWhole(std::size_t i) const {
        return ReadBytes(Page(i)) == Cleaned(i) && ReadBytes(Page(i) + ".bak") == Original(i);
    }
    bool IsUntouched(std::size_t i) const {
        return ReadBytes(Page(i)) == Original(i) && !testing::Exists(Page(i) + ".bak");
    }
};

TEST_P(ClosedDuringAPass, EndsTheProgramOnceThePagesBegunAreWhole) {
    const int pass = GetParam();
    shell.closeInPass = pass;
    // Late enough for some pages to have been begun and early enough to leave others of the
    // twelve.
    shell.closeAtPage = 3;
    // More answers than are needed: closing in pass 1 shows no box, and closing in pass 2 uses the
    // Yes alone.
    messages.answers = {MessageAnswer::Yes, MessageAnswer::No};
    Start(site);

    EXPECT_EQ(shell.log.back(), "end");
    // The program must end once and not a second time on its way out of the loop.
    EXPECT_EQ(std::count(shell.log.begin(), shell.log.end(), "end"), 1);
    // The question, when the dry run was over; no summary.
    EXPECT_EQ(messages.shown.size(), pass == 1 ? 0u : 1u);
    std::size_t cleaned = 0;
    for (std::size_t i = 0; i < kPages; ++i) {
        // Only the cleaning may change pages. A page left half done is neither whole nor untouched
        // and fails the check below, as does any page changed by the dry run.
        if (pass == 2 && IsWhole(i)) {
            ++cleaned;
            continue;
        }
        EXPECT_TRUE(IsUntouched(i)) << Page(i) << ": " << ReadBytes(Page(i));
    }
    if (pass == 2) {
        // The file system orders the walk: which pages came first is its.
        EXPECT_GE(cleaned, 1u);
        // The number cleaned is not fixed, but it has to be below twelve, or the closing would
        // have stopped nothing.
        EXPECT_LT(cleaned, kPages);
    }
    // Nothing but the pages and their backups: no temporary file.
    std::size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(site))
        files += entry.is_regular_file();
    // Each cleaned page adds its backup: with 3 cleaned there are 15 files, and after a closed dry
    // run exactly 12.
    EXPECT_EQ(files, kPages + cleaned);
}

INSTANTIATE_TEST_SUITE_P(Passes, ClosedDuringAPass, ::testing::Values(1, 2));

TEST_F(FolderBatchTest, AFailedPageIsNamedWithItsReason) {
    // The byte order mark FF FE, then "<" and "I" as two bytes each. The length is given because
    // the text contains zeros.
    WriteBytes(second, std::string("\xff\xfe<\0I\0", 6));
    // One answer is enough for a drop: its summary has just an OK button and offers no other file.
    messages.answers = {MessageAnswer::Yes};
    CleanDropped({site}, values, shell, messages);
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].icon, MessageIcon::Information);
    EXPECT_EQ(messages.shown[1].buttons, MessageButtons::Ok);
    // One failed page makes the heading "Failed", though the other page was cleaned and is
    // counted.
    EXPECT_TRUE(messages.shown[1].text.starts_with(
        "Failed parsing of folder:\r" + LowerCase(site) + "\r\r1 page cleaned, 1 failed:\r" +
        Below("sub/b.html") + ": The file is UTF-16 text."))
        << messages.shown[1].text;
}

TEST_F(FolderBatchTest, DroppedFoldersAndFilesMakeOneBatch) {
    const std::string page = folder.File("page.htm");
    WriteBytes(page, "<IMG SRC=\"p/q.gif\">\n");
    messages.answers = {MessageAnswer::Yes};
    // The box names the first item dropped and counts the rest as "1 more"; the total is the
    // folder's two pages plus the single file.
    CleanDropped({site, page}, values, shell, messages);
    EXPECT_EQ(ReadBytes(page), "<IMG SRC=\"q.gif\">\r\n");
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_TRUE(messages.shown[0].text.starts_with("Parse the pages of folder:\r" +
                                                   LowerCase(site) + " and 1 more\r\r3 pages"))
        << messages.shown[0].text;
    EXPECT_TRUE(messages.shown[1].text.starts_with(
        "Completed parsing of folder:\r" + LowerCase(site) + " and 1 more\r\r3 pages cleaned."))
        << messages.shown[1].text;
}

}  // namespace
}  // namespace tagclean
