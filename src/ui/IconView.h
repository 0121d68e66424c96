#pragma once

#include <string>

#include "ui/AboutRequest.h"

namespace tagclean {

enum class TagBox { Tag1, Tag2 };

// What the main window's rules need of its controls. The window implements it
// with real controls; tests with a fake.
class IconView {
  public:
    virtual ~IconView() = default;

    virtual std::string TagText(TagBox box) = 0;
    virtual void SetTagText(TagBox box, const std::string& text) = 0;
    // A locked box is read-only and light grey; an unlocked one editable and white.
    virtual void ShowTagLocked(TagBox box, bool locked) = 0;
    // Gives the box the focus with the caret after its last character.
    virtual void FocusTagBoxAtEnd(TagBox box) = 0;
    virtual void FocusFileBox() = 0;
    virtual void SetNote(const std::string& text) = 0;
    virtual bool IsRemoveTicked() = 0;
    virtual void SetRemoveTicked(bool ticked) = 0;
    virtual void Beep() = 0;

    // btnOpen and btnExit, through the flat-button control's enable property.
    virtual void SetCommandsEnabled(bool enabled) = 0;
    // The program's mouse pointer: the hourglass, or the default pointer.
    virtual void SetBusyPointer(bool busy) = 0;
    // Invalidates and redraws the whole window at once.
    virtual void RepaintAll() = 0;
    virtual void SetWindowTitle(const std::string& text) = 0;

    // The window has no title bar: these stand in for it.
    // Moves the window with the mouse until the button is released.
    virtual void DragWindow() = 0;
    virtual void Minimise() = 0;
    // Closes the window; its close handler runs, and nothing refuses it.
    virtual void Close() = 0;

    // The window's icon, which the About window shows when asked from the
    // window's background.
    virtual PictureHandle WindowIcon() = 0;
    // Shows the About window; a modal one returns only once it has closed.
    virtual void ShowAbout(const AboutRequest& request) = 0;
};

}  // namespace tagclean
