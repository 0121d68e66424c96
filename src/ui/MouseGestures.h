#pragma once

namespace tagclean {

enum class MouseButton { Left, Right, Middle };

struct ModifierKeys {
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
};

// Where on the main window a button went down.
enum class GesturePlace { Background, NoteStrip };

enum class GestureAction {
    None,
    DragWindow,
    Minimise,
    // The About window, modal, owned by the main window and showing its icon.
    ShowAboutWithOwner,
    // The About window, modal, without owner and with its own default picture.
    ShowAboutAlone,
};

// The window has no title bar: these gestures stand in for it.
GestureAction GestureFor(MouseButton button, ModifierKeys keys, GesturePlace place);

}  // namespace tagclean
