/*
 * Mouse, keyboard and enable events set or clear a few flags, and Look turns those into a drawing
 * without changing them. A press by mouse or by Space raises its own flag, and the matching
 * release can be a click only while that flag still stands. Losing the capture or the focus, or
 * being disabled, lowers it first.
 */
#include "flatbtn/ButtonState.h"

namespace tagclean::flatbtn {

Content ContentFor(ButtonStyle style, bool hasPicture) {
    return style == ButtonStyle::FlatPicture && hasPicture ? Content::Picture : Content::Caption;
}

bool ButtonState::PressMouse() {
    if (!enabled_) return false;
    captured_ = true;
    pointerInside_ = true;
    hovered_ = true;
    return true;
}

bool ButtonState::ReleaseMouse(bool inside) {
    if (!captured_) return false;
    captured_ = false;
    pointerInside_ = false;
    hovered_ = inside;
    return inside && enabled_;
}

void ButtonState::MoveMouse(bool inside) {
    hovered_ = inside;
    if (captured_) pointerInside_ = inside;
}

// captured_ stays set, so a drag back inside looks sunken again and can still end in a click.
void ButtonState::LeaveMouse() {
    hovered_ = false;
    pointerInside_ = false;
}

void ButtonState::LoseCapture() {
    captured_ = false;
    pointerInside_ = false;
}

bool ButtonState::PressKey() {
    if (!enabled_) return false;
    keyHeld_ = true;
    return true;
}

bool ButtonState::ReleaseKey() {
    if (!keyHeld_) return false;
    keyHeld_ = false;
    return enabled_;
}

void ButtonState::LoseFocus() { keyHeld_ = false; }

void ButtonState::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) {
        LoseCapture();
        keyHeld_ = false;
    }
}

ButtonLook ButtonState::Look(ButtonStyle style) const {
    // A text button always shows its edge, like a push button; a flat one
    // only while the pointer is over it.
    const bool text = style == ButtonStyle::Text;
    if (!enabled_) return {text ? Edge::Raised : Edge::None, true, 0};
    if (Held()) return {Edge::Sunken, false, 1};
    // A flat button dragged off while captured keeps its raised edge, though it no longer looks
    // held.
    if (text || hovered_ || captured_) return {Edge::Raised, false, 0};
    return {Edge::None, false, 0};
}

}  // namespace tagclean::flatbtn
