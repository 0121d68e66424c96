/*
 * Checks which action GestureFor picks for a mouse button, the held modifier keys and the place of
 * the press. Each table row is asked once for the background and once for the note strip, so a row
 * states both answers side by side.
 */
#include <gtest/gtest.h>

#include "support/CaseName.h"
#include "ui/MouseGestures.h"

namespace tagclean {
namespace {

struct GestureCase {
    std::string name;
    MouseButton button;
    // The braces in the table read shift, control, alt.
    ModifierKeys keys;
    GestureAction onBackground;
    GestureAction onNoteStrip;
};

class GestureTable : public ::testing::TestWithParam<GestureCase> {};

TEST_P(GestureTable, DecidesByButtonModifiersAndPlace) {
    const GestureCase& c = GetParam();
    EXPECT_EQ(GestureFor(c.button, c.keys, GesturePlace::Background), c.onBackground);
    EXPECT_EQ(GestureFor(c.button, c.keys, GesturePlace::NoteStrip), c.onNoteStrip);
}

using A = GestureAction;
using B = MouseButton;
// Modifiers must match exactly: Ctrl with the left button minimises, but adding Shift or Alt to it
// gives no action. The plain right press is the one row whose answer depends on the place.
const GestureCase kGestures[] = {
    {"LeftDrags", B::Left, {}, A::DragWindow, A::DragWindow},
    {"CtrlLeftMinimises", B::Left, {false, true, false}, A::Minimise, A::Minimise},
    {"ShiftLeft", B::Left, {true, false, false}, A::None, A::None},
    {"AltLeft", B::Left, {false, false, true}, A::None, A::None},
    {"CtrlShiftLeft", B::Left, {true, true, false}, A::None, A::None},
    {"CtrlAltLeft", B::Left, {false, true, true}, A::None, A::None},
    {"RightAsksForAbout", B::Right, {}, A::ShowAboutWithOwner, A::ShowAboutAlone},
    {"CtrlRight", B::Right, {false, true, false}, A::None, A::None},
    {"ShiftRight", B::Right, {true, false, false}, A::None, A::None},
    {"Middle", B::Middle, {}, A::None, A::None},
    {"CtrlMiddle", B::Middle, {false, true, false}, A::None, A::None},
};
INSTANTIATE_TEST_SUITE_P(Gestures, GestureTable, ::testing::ValuesIn(kGestures),
                         testing::CaseName());

}  // namespace
}  // namespace tagclean
