#include <gtest/gtest.h>

#include "support/CaseName.h"
#include "ui/FakeIconView.h"
#include "ui/IconPresenter.h"

namespace tagclean {
namespace {

using testing::FakeIconView;

// Records commands instead of carrying them out, so a test can tell how often each was given and,
// for the end of the program, what the window had been told by then.
class CountingCommands final : public IconCommands {
  public:
    int opens = 0;
    // The view's calls at each end of the program.
    std::vector<std::vector<std::string>> viewCallsAtEnd;
    // EndProgram dereferences this, so it must be set before anything can end the program. The
    // fixture does so; the table tests that build their own recorder leave it null and only call
    // handlers for keys, leaving a box and the remove click.
    const FakeIconView* view = nullptr;

    void OpenAndCleanFile() override { ++opens; }
    // The list is copied at this moment, so calls made on the view after the end do not show up in
    // it. That is what lets a test prove an order.
    void EndProgram() override { viewCallsAtEnd.push_back(view->calls); }
    void CleanDropped(const std::vector<std::string>& paths) override { drops.push_back(paths); }
    std::vector<std::vector<std::string>> drops;
};

// Gives each test a presenter that has already run Load. The key, leave and guard tables build
// their own presenter instead and skip Load, so that they can prepare the view first.
class IconPresenterTest : public ::testing::Test {
  protected:
    IconPresenterTest() {
        commands.view = &view;
        presenter.Load();
    }

    FakeIconView view;
    EngineState state;
    CountingCommands commands;
    // Declared last because it is built from the three members above, which must exist by then; it
    // is also destroyed before them.
    IconPresenter presenter{view, state, commands};
};

TEST_F(IconPresenterTest, LoadDescribesTheDefaultRunAndChangesNoFlag) {
    EXPECT_EQ(view.note, " Remove the path from each TAG <img");
    EXPECT_FALSE(presenter.TagsChanged());
    EXPECT_FALSE(state.RemoveTags);
}

// Tag1 stays locked throughout, which shows that each box has a lock of its own. Focus names the
// control that was last given the caret: the box on unlocking, the file box on locking.
TEST_F(IconPresenterTest, LockToggleUnlocksWithCaretInTheBoxAndLocksBackToTheFileBox) {
    presenter.OnLockToggle(TagBox::Tag2);
    EXPECT_FALSE(view.tag2Locked);
    EXPECT_FALSE(presenter.IsLocked(TagBox::Tag2));
    EXPECT_EQ(view.focus, "txtTag2");
    EXPECT_TRUE(view.tag1Locked);

    presenter.OnLockToggle(TagBox::Tag2);
    EXPECT_TRUE(view.tag2Locked);
    EXPECT_EQ(view.focus, "txtFile");
}

// One keystroke and its full effect: the code handed back, the note, the change flag and the beep.
struct KeyCase {
    std::string name;
    TagBox box;
    std::string text;  // the box's text before the key
    int code;
    int accepted;  // 0: cancelled
    // The note is filled before the key, so an empty note afterwards can only come from the
    // filter.
    bool clearsNote;
    bool setsTagsChanged;
    int beeps;
};

class TagKeyFilter : public ::testing::TestWithParam<KeyCase> {};

TEST_P(TagKeyFilter, AcceptsReplacesOrCancels) {
    const KeyCase& c = GetParam();
    FakeIconView view;
    view.note = "note";
    (c.box == TagBox::Tag1 ? view.tag1 : view.tag2) = c.text;
    EngineState state;
    CountingCommands commands;
    IconPresenter presenter(view, state, commands);

    EXPECT_EQ(presenter.FilterTagKey(c.box, c.code), c.accepted);
    EXPECT_EQ(view.note.empty(), c.clearsNote);
    EXPECT_EQ(presenter.TagsChanged(), c.setsTagsChanged);
    EXPECT_EQ(view.beeps, c.beeps);
}

// Codes are single UTF-16 units. Space and Enter are cancelled silently, while '>' is cancelled
// with a beep only when Tag1 is empty, since a tag cannot begin with its end. Every accepted code
// marks the tags changed, but codes 8 and 3 keep the note where 9 clears it. Upper-casing must
// give exactly one unit: 0xE9 becomes 0xC9, whereas 0xDF and a lone surrogate half pass unchanged.
const KeyCase kKeys[] = {
    {"SpaceInTag1", TagBox::Tag1, "<A", ' ', 0, false, false, 0},
    {"EnterInTag2", TagBox::Tag2, "SRC=", '\r', 0, false, false, 0},
    {"TagEndInEmptyTag1Beeps", TagBox::Tag1, "", '>', 0, false, false, 1},
    {"TagEndInTag1WithText", TagBox::Tag1, "<A", '>', '>', true, true, 0},
    {"TagEndInEmptyTag2", TagBox::Tag2, "", '>', '>', true, true, 0},
    {"LetterIsUpperCased", TagBox::Tag1, "<", 'a', 'A', true, true, 0},
    {"UpperCaseStays", TagBox::Tag2, "", 'Z', 'Z', true, true, 0},
    {"DigitStays", TagBox::Tag2, "H", '1', '1', true, true, 0},
    {"BackspaceKeepsNoteButMarksChange", TagBox::Tag1, "<A", 8, 8, false, true, 0},
    {"ControlCodeKeepsNote", TagBox::Tag2, "X", 3, 3, false, true, 0},
    {"TabClearsNote", TagBox::Tag1, "<A", 9, 9, true, true, 0},
    {"AccentedLetterIsUpperCased", TagBox::Tag1, "<", 0xE9, 0xC9, true, true, 0},
    {"GreekLetterIsUpperCased", TagBox::Tag2, "", 0x3B1, 0x391, true, true, 0},
    {"LetterWithoutAnUpperFormOfItsOwnStays", TagBox::Tag1, "<", 0xDF, 0xDF, true, true, 0},
    {"SurrogateHalfStays", TagBox::Tag2, "", 0xD83D, 0xD83D, true, true, 0},
};
INSTANTIATE_TEST_SUITE_P(Keys, TagKeyFilter, ::testing::ValuesIn(kKeys), testing::CaseName());

// The filter does not look at the lock, so keeping keys out of a locked box is not its job.
TEST_F(IconPresenterTest, TypingIntoALockedBoxStillCountsAsAnEdit) {
    ASSERT_TRUE(presenter.IsLocked(TagBox::Tag1));
    EXPECT_EQ(presenter.FilterTagKey(TagBox::Tag1, 'x'), 'X');
    EXPECT_TRUE(presenter.TagsChanged());
    EXPECT_EQ(view.note, "");
}

// Pasting sends no keystroke through FilterTagKey, so the change of text has to raise the flag by
// itself.
TEST_F(IconPresenterTest, PastedTextMarksTheTagsChanged) {
    presenter.OnTagTextChanged(TagBox::Tag2);
    EXPECT_TRUE(presenter.TagsChanged());
}

// A run cleans with the boxes' texts when they changed since the last run,
// and else with the last run's tags, whatever the boxes show.
TEST_F(IconPresenterTest, ChangedTagsAreLoadedOnce) {
    // Writing the fake's fields directly calls no handler, so the flag stays down and the load
    // below must copy nothing.
    view.tag1 = "<A";
    view.tag2 = "HREF=";
    presenter.LoadChangedTags();
    EXPECT_EQ(state.ActiveTag1, "");
    EXPECT_EQ(state.ActiveTag2, "");

    // A change reported for one box loads both: Tag2 arrives in the engine state although only
    // Tag1 was named.
    presenter.OnTagTextChanged(TagBox::Tag1);
    presenter.LoadChangedTags();
    EXPECT_FALSE(presenter.TagsChanged());
    EXPECT_EQ(state.ActiveTag1, "<A");
    EXPECT_EQ(state.ActiveTag2, "HREF=");

    // The previous load lowered the flag, so this new text is ignored until a handler reports a
    // change.
    view.tag1 = "<FRAME";
    presenter.LoadChangedTags();
    EXPECT_EQ(state.ActiveTag1, "<A");
}

struct LeaveCase {
    std::string name;
    std::string tag1;
    bool removeTicked;
    std::string tag1After;
    std::string tag2After;
    std::string note;
    bool tag2Unlocked;
};

// Leaving Tag1 derives Tag2 and the note from the tag typed and from the remove box.
class Tag1LeaveRule : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(Tag1LeaveRule, CutsTag1AndSetsTag2AndNote) {
    const LeaveCase& c = GetParam();
    FakeIconView view;
    view.tag1 = c.tag1;
    // A value that no rule produces, so that each case shows Tag2 was really overwritten, even
    // where the result is empty.
    view.tag2 = "OLD";
    view.removeTicked = c.removeTicked;
    EngineState state;
    CountingCommands commands;
    IconPresenter presenter(view, state, commands);

    presenter.OnTag1Leave();

    EXPECT_EQ(view.tag1, c.tag1After);
    EXPECT_EQ(view.tag2, c.tag2After);
    EXPECT_EQ(view.note, c.note);
    EXPECT_EQ(!view.tag2Locked, c.tag2Unlocked);
    EXPECT_EQ(view.focus, c.tag2Unlocked ? "txtTag2" : "");
    // Leaving the box reads the remove tick but does not pass it to the engine; only the click on
    // that box does.
    EXPECT_FALSE(state.RemoveTags);
    // The boxes changed, so the next run must clean with them.
    EXPECT_TRUE(presenter.TagsChanged());
}

// Tag1 is cut at the first '>' after its first character: "<IMG>SRC" becomes "<IMG", while ">IMG"
// keeps its leading sign. The tag is matched without regard to case, and the note shows it in
// capitals. For a tag the rule does not know, Tag2 and the note are emptied and Tag2 is unlocked
// with the caret in it, so the user can supply the text.
const LeaveCase kLeaves[] = {
    {"ImgWithRest", "<IMG>SRC", false, "<IMG", "SRC=", " Remove the path from each TAG <IMG",
     false},
    {"LeadingTagEndStays", ">IMG", false, ">IMG", "", "", true},
    {"Frame", "<FRAME", false, "<FRAME", "SRC=", " Remove the path from each TAG <FRAME", false},
    {"Anchor", "<a", false, "<a", "HREF=", " Remove the path from each TAG <A", false},
    {"OtherTagAsksForTag2", "<TABLE", false, "<TABLE", "", "", true},
    {"RemoveImg", "<IMG", true, "<IMG", ">", " Remove all TAG <IMG", false},
    {"RemoveAnchor", "<A>", true, "<A", "</A>", " Remove all TAG <A", false},
    {"RemoveFrame", "<FRAME", true, "<FRAME", "</FRAME>", " Remove all TAG <FRAME>", false},
};
INSTANTIATE_TEST_SUITE_P(Leaves, Tag1LeaveRule, ::testing::ValuesIn(kLeaves), testing::CaseName());

// The default boxes already hold what the rule would write, so leaving Tag1 must not make the next
// run reload them.
TEST_F(IconPresenterTest, LeavingWithoutAnyChangeLeavesTheFlagAlone) {
    presenter.OnTag1Leave();
    EXPECT_EQ(view.tag2, "SRC=");
    EXPECT_FALSE(presenter.TagsChanged());
}

TEST_F(IconPresenterTest, RemoveTickedUnwrapsTheTypedTag) {
    view.tag1 = "<a";
    view.removeTicked = true;
    presenter.OnRemoveClicked();
    EXPECT_EQ(view.tag2, "</A>");
    EXPECT_EQ(view.note, " Remove all TAG <A");
    EXPECT_TRUE(state.RemoveTags);
    EXPECT_TRUE(presenter.TagsChanged());

    // Lowers the flag between the two clicks; without this the last check would pass on the flag
    // left by the first click.
    presenter.LoadChangedTags();
    view.removeTicked = false;
    presenter.OnRemoveClicked();
    EXPECT_EQ(view.tag2, "HREF=");
    EXPECT_FALSE(state.RemoveTags);
    EXPECT_TRUE(presenter.TagsChanged());
}

TEST_F(IconPresenterTest, RemoveCutsTag1AtItsEnd) {
    view.tag1 = "<IMG>X";
    view.removeTicked = true;
    presenter.OnRemoveClicked();
    EXPECT_EQ(view.tag1, "<IMG");
    EXPECT_EQ(view.tag2, ">");
}

// Both an empty box and a lone "<" count as having no tag.
class RemoveGuard : public ::testing::TestWithParam<const char*> {};

TEST_P(RemoveGuard, RefusesWithoutATagAndChangesNothingElse) {
    // Runs with both earlier values, so that a handler which simply writes a fixed value into the
    // flag fails in one of the rounds.
    for (const bool previousRemoveTags : {false, true}) {
        FakeIconView view;
        view.tag1 = GetParam();
        view.note = "note";
        view.removeTicked = !previousRemoveTags;  // the click flipped the box
        EngineState state;
        state.RemoveTags = previousRemoveTags;
        CountingCommands commands;
        IconPresenter presenter(view, state, commands);

        presenter.OnRemoveClicked();

        EXPECT_FALSE(view.removeTicked);
        EXPECT_EQ(state.RemoveTags, previousRemoveTags);
        EXPECT_FALSE(presenter.TagsChanged());
        EXPECT_EQ(view.tag2, "SRC=");
        EXPECT_EQ(view.note, "note");
    }
}
INSTANTIATE_TEST_SUITE_P(Tag1, RemoveGuard, ::testing::Values("", "<"));

TEST_F(IconPresenterTest, EnterInTheFileBoxOpensAFileAndOtherKeysDoNot) {
    presenter.FilterFileKey('a');
    presenter.FilterFileKey(' ');
    EXPECT_EQ(commands.opens, 0);
    presenter.FilterFileKey('\r');
    EXPECT_EQ(commands.opens, 1);
    EXPECT_FALSE(presenter.TagsChanged());
}

TEST_F(IconPresenterTest, OpenButtonOpensAFile) {
    presenter.OnOpenClicked();
    EXPECT_EQ(commands.opens, 1);
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(IconPresenterTest, ExitClosesTheWindowBeforeTheProgramEnds) {
    presenter.OnExitClicked();
    // One inner list means one end of the program, and its content means the window had been
    // closed before it.
    const std::vector<std::vector<std::string>> expected = {{"close"}};
    EXPECT_EQ(commands.viewCallsAtEnd, expected);
    EXPECT_EQ(commands.opens, 0);
}

TEST_F(IconPresenterTest, ACloseRequestEndsTheProgramAndLeavesTheWindowToIt) {
    presenter.OnCloseRequested();
    // One end with no view call before it, which differs from an empty outer list, where the
    // program would not have ended at all.
    const std::vector<std::vector<std::string>> expected = {{}};
    EXPECT_EQ(commands.viewCallsAtEnd, expected);
}

TEST_F(IconPresenterTest, MinimiseButtonMinimisesAndTouchesNothingElse) {
    presenter.OnMinimiseClicked();
    EXPECT_EQ(view.calls, std::vector<std::string>{"minimise"});
    EXPECT_TRUE(commands.viewCallsAtEnd.empty());
}

struct PressCase {
    std::string name;
    MouseButton button;
    ModifierKeys keys;
    GesturePlace place;
    std::vector<std::string> viewCalls;
};

// Built on the loaded fixture, so the expected calls also prove that Load itself logs no window
// call.
class MousePress : public IconPresenterTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(MousePress, DoesWhatTheGestureTableSays) {
    const PressCase& c = GetParam();
    presenter.OnMouseDown(c.button, c.keys, c.place);
    EXPECT_EQ(view.calls, c.viewCalls);
    EXPECT_TRUE(commands.viewCallsAtEnd.empty());
}

// The first modifier is Shift and the second Ctrl. A modifier without a gesture of its own cancels
// the press and does not fall back to the plain one: Shift with the left button does not drag. The
// place matters only for the right button, where it decides which picture the About window gets.
const PressCase kPresses[] = {
    {"LeftDragsFromTheBackground", MouseButton::Left, {}, GesturePlace::Background, {"drag"}},
    {"LeftDragsFromTheNoteStrip", MouseButton::Left, {}, GesturePlace::NoteStrip, {"drag"}},
    {"CtrlLeftMinimises",
     MouseButton::Left,
     {false, true, false},
     GesturePlace::Background,
     {"minimise"}},
    {"ShiftLeftDoesNothing", MouseButton::Left, {true, false, false}, GesturePlace::Background, {}},
    {"RightOnTheBackgroundShowsAboutWithTheWindowIcon",
     MouseButton::Right,
     {},
     GesturePlace::Background,
     {"about:\"\" 0 modal icon"}},
    {"RightOnTheNoteStripShowsAboutWithItsOwnPicture",
     MouseButton::Right,
     {},
     GesturePlace::NoteStrip,
     {"about:\"\" 0 modal 0"}},
    {"CtrlRightDoesNothing",
     MouseButton::Right,
     {false, true, false},
     GesturePlace::Background,
     {}},
    {"MiddleDoesNothing", MouseButton::Middle, {}, GesturePlace::NoteStrip, {}},
};
INSTANTIATE_TEST_SUITE_P(Presses, MousePress, ::testing::ValuesIn(kPresses), testing::CaseName());

// A drop of nothing (a drag that held no file names) starts no batch.
TEST_F(IconPresenterTest, DroppedPathsMakeOneBatchAndAnEmptyDropNone) {
    presenter.OnFilesDropped({});
    presenter.OnFilesDropped({"C:\\site", "C:\\page.htm"});
    const std::vector<std::vector<std::string>> expected = {{"C:\\site", "C:\\page.htm"}};
    EXPECT_EQ(commands.drops, expected);
}

}  // namespace
}  // namespace tagclean
