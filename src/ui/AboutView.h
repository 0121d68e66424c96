#pragma once

#include <cstdint>
#include <string>

#include "ui/AboutRequest.h"

namespace tagclean {

enum class AboutLink { Mail, Web };

enum class LinkPointer {
    Arrow,  // the default pointer
    Hand,   // the pointing hand, cursor resource 101
};

// Where the mouse pointer moved inside the frame.
enum class PointerPlace {
    MailLink,
    WebLink,
    Text,  // the text label or the frame's bare area
};

// What the About window's rules need of the window. The Win32 window
// implements it with real controls; tests with a fake.
class AboutView {
  public:
    virtual ~AboutView() = default;

    // Creates the window hidden, with every control of its layout; the link
    // labels hidden, not underlined and with the default pointer. False, and
    // nothing created, when the system refuses a window.
    virtual bool Create() = 0;
    virtual void SetCaption(const std::string& text) = 0;
    // Sets the link's text and sizes its label to fit it on one line.
    virtual void SetLinkText(AboutLink link, const std::string& text) = 0;
    // The width of the link's label as its text sized it, in pixels.
    virtual std::int32_t LinkWidth(AboutLink link) const = 0;
    // The width of one blank in the About text's font, in pixels.
    virtual std::int32_t TextBlankWidth() const = 0;
    virtual void ShowLinks() = 0;
    // The whole window, frame included, in the middle of the screen.
    virtual void CentreOnScreen() = 0;
    virtual void ProcessPendingEvents() = 0;

    // UTF-8, lines separated by lone CRs; ampersands show as themselves. The
    // Win32 label is a Unicode window given the text's UTF-16 with
    // SetWindowTextW, so that every character shows whatever the ANSI code
    // page.
    virtual void SetAboutText(const std::string& text) = 0;
    virtual void ShowPicture(PictureHandle picture) = 0;
    // False, and the picture unchanged, when the program has no such bitmap.
    virtual bool ShowBitmapResource(std::int32_t id) = 0;
    // The information sign, bitmap 364.
    virtual void ShowDefaultPicture() = 0;

    // Starts the hide timer, or restarts it with a new period.
    virtual void StartHideTimer(std::int32_t milliseconds) = 0;
    virtual void StopHideTimer() = 0;
    // MessageBeep(MB_ICONINFORMATION).
    virtual void PlayInformationSound() = 0;
    // Shows the window and returns at once.
    virtual void ShowModeless() = 0;
    // Puts the window in the top-most band without moving or sizing it.
    virtual void MakeTopMost() = 0;
    // Shows the window and returns only once it is destroyed; meanwhile the
    // program's other windows take no input.
    virtual void ShowModal() = 0;
    // Destroys the window with its controls and its timer.
    virtual void Destroy() = 0;

    virtual void SetLinkUnderlined(AboutLink link, bool underlined) = 0;
    // The pointer shown while the mouse is over the link's label.
    virtual void SetLinkPointer(AboutLink link, LinkPointer pointer) = 0;
};

}  // namespace tagclean
