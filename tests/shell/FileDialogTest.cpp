/*
 * Checks how a request for a file becomes the record given to the open-file dialog, and how the
 * filled record becomes an answer. MakeOpenFileRecord is tested by itself for flags, title and
 * optional fields. AskForHtmlFile and ShowOpenFileDialog run against ScriptedDialog, which keeps a
 * copy of the record it is given and then plays the user. Text lies in fixed buffers ended by a
 * NUL, so much of this is about where a text is cut.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "shell/FileDialog.h"

namespace tagclean {
namespace {

// Relies on a NUL somewhere in the buffer, since the constructor reads until it meets one.
std::string UpToFirstNul(const std::vector<char>& buffer) { return std::string(buffer.data()); }

// Stands in for the user at the dialog: looks at the record, then fills it
// the way the system does when a file is chosen.
class ScriptedDialog final : public OpenFileDialogRunner {
  public:
    // Unless a test sets an answer, the user cancels.
    std::function<bool(OpenFileRecord&)> answer = [](OpenFileRecord&) { return false; };
    std::optional<OpenFileRecord> seen;

    bool Run(OpenFileRecord& record) override {
        // Copied before the answer runs, so tests see what the program filled in and not what the
        // user chose.
        seen = record;
        return answer(record);
    }

    // Path and title are captured by value because the function outlives this call. Nothing checks
    // their length: both must fit the record's buffers.
    static std::function<bool(OpenFileRecord&)> Choose(std::string path, std::string title) {
        return [path, title](OpenFileRecord& record) {
            // The buffer still holds the initial name. Without this, "C:\web" over "seed.htm"
            // would read "C:\webtm".
            std::fill(record.File.begin(), record.File.end(), '\0');
            std::copy(path.begin(), path.end(), record.File.begin());
            std::copy(title.begin(), title.end(), record.FileTitle.begin());
            return true;
        };
    }
};

TEST(AskForHtmlFile, FillsTheRecordForOneExistingHtmlFile) {
    ScriptedDialog dialog;
    AskForHtmlFile(dialog, 0x1234, "C:\\web\\a.htm");
    ASSERT_TRUE(dialog.seen);
    const OpenFileRecord& record = *dialog.seen;
    EXPECT_EQ(record.Owner, 0x1234u);
    // Pairs of label and pattern, each ended by a NUL, with one more to end the list: 24 + 1 + 12
    // + 2 = 39 bytes.
    EXPECT_EQ(record.Filter, std::string("File HTML (*.htm;*.html)\0*.htm;*.html\0\0", 39));
    EXPECT_EQ(record.FilterIndex, 1u);
    EXPECT_EQ(UpToFirstNul(record.Title), "Choose the HTML File to edit");
    EXPECT_EQ(UpToFirstNul(record.File), "C:\\web\\a.htm");
    EXPECT_EQ(record.File.size(), kDialogFileCapacity + 1);
    EXPECT_EQ(record.FileTitle, std::vector<char>(kDialogFileCapacity + 1, '\0'));
    // File must exist (0x1000), path must exist (0x800) and no read-only box (0x4).
    EXPECT_EQ(record.Flags, 0x1804u);
    EXPECT_FALSE(record.InitialDir);
    EXPECT_FALSE(record.DefaultExt);
}

TEST(AskForHtmlFile, AnswersTheFullPathChosenOrNothing) {
    ScriptedDialog dialog;
    EXPECT_EQ(AskForHtmlFile(dialog, 0, "seed.htm"), "");
    dialog.answer = ScriptedDialog::Choose("Z:\\tmp\\b.htm", "b.htm");
    EXPECT_EQ(AskForHtmlFile(dialog, 0, "seed.htm"), "Z:\\tmp\\b.htm");
}

struct FlagsCase {
    bool mustExist;
    bool multiSelect;
    std::uint32_t flags;
};

TEST(ShowOpenFileDialog, FlagsFollowTheSwitches) {
    // The read-only box is hidden in every row. MustExist adds 0x1800; MultiSelect adds 0x80200,
    // the Explorer style and multiple selection.
    const FlagsCase cases[] = {
        {true, false, 0x1804}, {false, false, 0x4}, {true, true, 0x81A04}, {false, true, 0x80204}};
    for (const FlagsCase& c : cases) {
        OpenFileRequest request;
        request.MustExist = c.mustExist;
        request.MultiSelect = c.multiSelect;
        EXPECT_EQ(MakeOpenFileRecord(request, "").Flags, c.flags)
            << c.mustExist << " " << c.multiSelect;
    }
}

TEST(ShowOpenFileDialog, TitleMarkerMeansOpenInItsExactCaseOnly) {
    OpenFileRequest request;
    request.DialogTitle = "#A#O";
    EXPECT_EQ(UpToFirstNul(MakeOpenFileRecord(request, "").Title), "Open");
    request.DialogTitle = "#a#o";
    EXPECT_EQ(UpToFirstNul(MakeOpenFileRecord(request, "").Title), "#a#o");
}

TEST(ShowOpenFileDialog, LongTitleKeepsIts255FirstCharacters) {
    OpenFileRequest request;
    // 256 characters, one more than is kept: "b" is the 255th and "c" is lost.
    request.DialogTitle = std::string(254, 'a') + "bc";
    const OpenFileRecord record = MakeOpenFileRecord(request, "");
    EXPECT_EQ(UpToFirstNul(record.Title), std::string(254, 'a') + "b");
}

TEST(ShowOpenFileDialog, FolderAndExtensionGoInOnlyWhenGiven) {
    OpenFileRequest request;
    request.InitialDir = "C:\\web";
    request.DefaultExt = "htm";
    const OpenFileRecord record = MakeOpenFileRecord(request, "");
    EXPECT_EQ(record.InitialDir, "C:\\web");
    EXPECT_EQ(record.DefaultExt, "htm");
}

TEST(ShowOpenFileDialog, ChoiceGivesThePathAndTheBareNameBack) {
    ScriptedDialog dialog;
    dialog.answer = ScriptedDialog::Choose("C:\\web\\page.htm", "page.htm");
    std::string fileName = "seed.htm";
    EXPECT_EQ(ShowOpenFileDialog(dialog, {}, fileName), "C:\\web\\page.htm");
    EXPECT_EQ(fileName, "page.htm");
}

// Success with an empty path counts as a cancel, so the title "title" must not reach the caller's
// variable.
TEST(ShowOpenFileDialog, CancelOrEmptyAnswerLeavesTheNameAlone) {
    ScriptedDialog dialog;
    std::string fileName = "seed.htm";
    EXPECT_EQ(ShowOpenFileDialog(dialog, {}, fileName), "");
    EXPECT_EQ(fileName, "seed.htm");

    dialog.answer = ScriptedDialog::Choose("", "title");  // success without a path
    EXPECT_EQ(ShowOpenFileDialog(dialog, {}, fileName), "");
    EXPECT_EQ(fileName, "seed.htm");
}

TEST(ShowOpenFileDialog, OverlongInitialNameIsCutInTheCallersVariableToo) {
    ScriptedDialog dialog;
    // Ten characters too long. The cut shows in the caller's variable even though the dialog is
    // cancelled, and the buffer's last byte stays free for the NUL.
    std::string fileName(kDialogFileCapacity + 10, 'x');
    EXPECT_EQ(ShowOpenFileDialog(dialog, {}, fileName), "");
    EXPECT_EQ(fileName, std::string(kDialogFileCapacity, 'x'));
    EXPECT_EQ(dialog.seen->File.back(), '\0');
}

TEST(ShowOpenFileDialog, SeveralFilesAnswerOnlyTheTextBeforeTheFirstNul) {
    ScriptedDialog dialog;
    // The 20 bytes are the folder, two names and a NUL after each, plus the literal's own NUL to
    // end the list. Choose copies them all, yet only the folder comes back.
    dialog.answer = ScriptedDialog::Choose(std::string("C:\\web\0a.htm\0b.htm\0", 20), "");
    std::string fileName;
    OpenFileRequest request;
    request.MultiSelect = true;
    EXPECT_EQ(ShowOpenFileDialog(dialog, request, fileName), "C:\\web");
}

}  // namespace
}  // namespace tagclean
