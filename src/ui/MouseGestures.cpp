#include "ui/MouseGestures.h"

namespace tagclean {

GestureAction GestureFor(MouseButton button, ModifierKeys keys, GesturePlace place) {
    const bool none = !keys.Shift && !keys.Ctrl && !keys.Alt;
    const bool ctrlAlone = keys.Ctrl && !keys.Shift && !keys.Alt;
    if (button == MouseButton::Left) {
        if (none) return GestureAction::DragWindow;
        if (ctrlAlone) return GestureAction::Minimise;
    }
    if (button == MouseButton::Right && none) {
        return place == GesturePlace::Background ? GestureAction::ShowAboutWithOwner
                                                 : GestureAction::ShowAboutAlone;
    }
    return GestureAction::None;
}

}  // namespace tagclean
