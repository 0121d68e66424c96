/*
 * Maps a mouse button, the modifier keys held and the place pressed to one action, keeping no
 * state.
 */
#include "ui/MouseGestures.h"

namespace tagclean {

GestureAction GestureFor(MouseButton button, ModifierKeys keys, GesturePlace place) {
    const bool none = !keys.shift && !keys.ctrl && !keys.alt;
    const bool ctrlAlone = keys.ctrl && !keys.shift && !keys.alt;
    if (button == MouseButton::Left) {
        if (none) return GestureAction::DragWindow;
        if (ctrlAlone) return GestureAction::Minimise;
    }
    if (button == MouseButton::Right && none) {
        return place == GesturePlace::Background ? GestureAction::ShowAboutWithOwner
                                                 : GestureAction::ShowAboutAlone;
    }
    // Reached by the middle button, by a right press with a modifier, and by a left press with
    // Shift or Alt, even beside Ctrl.
    return GestureAction::None;
}

}  // namespace tagclean
