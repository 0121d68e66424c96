/*
 * Drives the button's state without a window. Each table row is a list of events replayed in order
 * on a fresh `ButtonState`; one table then checks how many releases reported a click, the other
 * which look the state gives for a style. The events are shared by both tables, so a row can mix
 * pointer, key, focus and enable changes. Two plain tests cover the mouse capture and the choice
 * between caption and picture.
 */
#include <gtest/gtest.h>

#include <vector>

#include "flatbtn/ButtonState.h"
#include "support/CaseName.h"

namespace tagclean::flatbtn {
namespace {

enum class Event {
    Press,
    ReleaseInside,
    ReleaseOutside,
    MoveInside,
    MoveOutside,
    Leave,
    LoseCapture,
    KeyDown,
    KeyUp,
    LoseFocus,
    Disable,
    Enable,
};

// Feeds the events in order; answers how many of them were clicks.
int ClicksAfter(ButtonState& state, const std::vector<Event>& events) {
    // Only the two kinds of release can answer that a click happened. What a press answers is
    // dropped here, and the capture test checks it instead.
    int clicks = 0;
    for (Event event : events) {
        switch (event) {
            case Event::Press:
                state.PressMouse();
                break;
            case Event::ReleaseInside:
                // The argument tells whether the pointer was inside at the release; the state
                // itself must remember whether a press came before.
                clicks += state.ReleaseMouse(true) ? 1 : 0;
                break;
            case Event::ReleaseOutside:
                clicks += state.ReleaseMouse(false) ? 1 : 0;
                break;
            case Event::MoveInside:
                state.MoveMouse(true);
                break;
            case Event::MoveOutside:
                state.MoveMouse(false);
                break;
            case Event::Leave:
                state.LeaveMouse();
                break;
            case Event::LoseCapture:
                state.LoseCapture();
                break;
            case Event::KeyDown:
                state.PressKey();
                break;
            case Event::KeyUp:
                clicks += state.ReleaseKey() ? 1 : 0;
                break;
            case Event::LoseFocus:
                state.LoseFocus();
                break;
            case Event::Disable:
                state.SetEnabled(false);
                break;
            case Event::Enable:
                state.SetEnabled(true);
                break;
        }
    }
    return clicks;
}

struct ClickCase {
    const char* name;
    std::vector<Event> events;
    int clicks;
};

class Clicks : public ::testing::TestWithParam<ClickCase> {};

TEST_P(Clicks, CountOnlyAPressAndAReleaseBothInside) {
    ButtonState state;
    EXPECT_EQ(ClicksAfter(state, GetParam().events), GetParam().clicks);
}

using enum Event;
// A click needs a press that is still alive at the release. Losing the capture, the focus or the
// enabled state kills it for good: in Press, Disable, Enable, ReleaseInside the press is gone at
// Disable and Enable does not bring it back, so the count is 0. Dragging out only suspends it, so
// coming back in before the release still gives 1.
const ClickCase kClicks[] = {
    {"PressAndReleaseInside", {Press, ReleaseInside}, 1},
    {"ReleaseOutside", {Press, MoveOutside, ReleaseOutside}, 0},
    {"DraggedOutAndBackIn", {Press, MoveOutside, MoveInside, ReleaseInside}, 1},
    {"ReleaseWithoutPress", {ReleaseInside}, 0},
    {"SecondReleaseIsNoClick", {Press, ReleaseInside, ReleaseInside}, 1},
    {"CaptureLostWhileHeld", {Press, LoseCapture, ReleaseInside}, 0},
    {"DisabledTakesNoPress", {Disable, Press, ReleaseInside}, 0},
    {"DisabledWhileHeld", {Press, Disable, ReleaseInside}, 0},
    {"DisabledWhileHeldThenEnabled", {Press, Disable, Enable, ReleaseInside}, 0},
    {"EnabledAgain", {Disable, Enable, Press, ReleaseInside}, 1},
    {"SpaceDownAndUp", {KeyDown, KeyUp}, 1},
    {"SpaceUpAlone", {KeyUp}, 0},
    {"SpaceHeldWhileFocusLeaves", {KeyDown, LoseFocus, KeyUp}, 0},
    {"SpaceOnDisabled", {Disable, KeyDown, KeyUp}, 0},
    {"SpaceHeldWhileDisabled", {KeyDown, Disable, Enable, KeyUp}, 0},
};
INSTANTIATE_TEST_SUITE_P(Table, Clicks, ::testing::ValuesIn(kClicks), testing::CaseName());

struct LookCase {
    const char* name;
    ButtonStyle style;
    std::vector<Event> events;
    ButtonLook look;
};

class Looks : public ::testing::TestWithParam<LookCase> {};

TEST_P(Looks, FollowStyleHoverPressAndEnabled) {
    ButtonState state;
    // The click count does not matter here; the events are replayed only to bring the state to
    // where the look is asked for.
    ClicksAfter(state, GetParam().events);
    const ButtonLook look = state.Look(GetParam().style);
    // Compared field by field, so a failure shows which part of the look is wrong.
    EXPECT_EQ(look.Edge, GetParam().look.Edge);
    EXPECT_EQ(look.Greyed, GetParam().look.Greyed);
    EXPECT_EQ(look.ContentOffset, GetParam().look.ContentOffset);
}

constexpr ButtonStyle kText = ButtonStyle::Text;
constexpr ButtonStyle kFlat = ButtonStyle::FlatPicture;
const ButtonLook kPlain{Edge::None, false, 0};
const ButtonLook kRaised{Edge::Raised, false, 0};
// A pushed button also moves its content by 1, and goes back to 0 as soon as it is no longer drawn
// sunken.
const ButtonLook kPushed{Edge::Sunken, false, 1};

// A press or a release inside counts as the pointer being over the button, even with no move
// before it: Press, ReleaseInside ends raised, while Press, ReleaseOutside ends plain. While the
// button is held, dragging out shows it raised, not plain. Disabling hides the hover but does not
// forget it, so enabling under the pointer raises the edge again. A text button keeps its raised
// edge at rest and when greyed.
const LookCase kLooks[] = {
    {"FlatAtRest", kFlat, {}, kPlain},
    {"FlatHovered", kFlat, {MoveInside}, kRaised},
    {"FlatLeft", kFlat, {MoveInside, Leave}, kPlain},
    {"FlatMovedOut", kFlat, {MoveInside, MoveOutside}, kPlain},
    {"FlatHeld", kFlat, {MoveInside, Press}, kPushed},
    {"FlatHeldButDraggedOut", kFlat, {Press, MoveOutside}, kRaised},
    {"FlatHeldAndDraggedBack", kFlat, {Press, MoveOutside, MoveInside}, kPushed},
    {"FlatReleasedInside", kFlat, {Press, ReleaseInside}, kRaised},
    {"FlatReleasedOutside", kFlat, {Press, ReleaseOutside}, kPlain},
    {"FlatCaptureLostOverIt", kFlat, {Press, LoseCapture}, kRaised},
    {"FlatSpaceHeld", kFlat, {KeyDown}, kPushed},
    {"FlatDisabled", kFlat, {Disable}, {Edge::None, true, 0}},
    {"FlatDisabledUnderPointer", kFlat, {MoveInside, Disable}, {Edge::None, true, 0}},
    {"FlatEnabledUnderPointer", kFlat, {MoveInside, Disable, Enable}, kRaised},
    {"TextAtRest", kText, {}, kRaised},
    {"TextHeld", kText, {Press}, kPushed},
    {"TextDisabled", kText, {Disable}, {Edge::Raised, true, 0}},
    {"TextDisabledWhileHeld", kText, {Press, Disable}, {Edge::Raised, true, 0}},
};
INSTANTIATE_TEST_SUITE_P(Table, Looks, ::testing::ValuesIn(kLooks), testing::CaseName());

// `PressMouse` answers whether the press was taken, and `Captured` must agree with it. Disabling a
// held button gives up the capture at once, without waiting for a release.
TEST(ButtonState, PressTakesTheCaptureOnlyWhenEnabled) {
    ButtonState state;
    EXPECT_TRUE(state.PressMouse());
    EXPECT_TRUE(state.Captured());
    state.SetEnabled(false);
    EXPECT_FALSE(state.Captured());
    EXPECT_FALSE(state.PressMouse());
    EXPECT_FALSE(state.Captured());
}

TEST(ContentFor, FlatButtonShowsItsCaptionUntilItHasAPicture) {
    EXPECT_EQ(ContentFor(ButtonStyle::Text, false), Content::Caption);
    EXPECT_EQ(ContentFor(ButtonStyle::Text, true), Content::Caption);
    EXPECT_EQ(ContentFor(ButtonStyle::FlatPicture, false), Content::Caption);
    EXPECT_EQ(ContentFor(ButtonStyle::FlatPicture, true), Content::Picture);
}

}  // namespace
}  // namespace tagclean::flatbtn
