#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <string>

#include "platform/win32/Handles.h"
#include "platform/win32/WindowBase.h"
#include "ui/AboutLayout.h"
#include "ui/AboutPresenter.h"
#include "ui/AboutView.h"
#include "ui/win32/DisabledWindows.h"

namespace tagclean {

// The About window fabout: a fixed dialog with the About text, a picture,
// the two links and an OK button. It decides nothing: its messages go to the
// presenter it holds, and the presenter's wishes come back through AboutView.
// One object serves every show; each show after a close makes a new window.
class AboutWindow final : public AboutView, private WindowBase {
  public:
    // `instance` holds the bitmap and cursor resources; `shell` opens the links.
    AboutWindow(HINSTANCE instance, LinkShell& shell, AboutFacts facts);
    ~AboutWindow() override;

    // ShowAbout, ShowAboutTimed, Interval, Modeless and Loaded.
    AboutPresenter& Rules() { return presenter_; }
    // Null while the window is not loaded.
    using WindowBase::Handle;

    bool Create() override;
    void SetCaption(const std::string& text) override;
    void SetLinkText(AboutLink link, const std::string& text) override;
    std::int32_t LinkWidth(AboutLink link) const override;
    std::int32_t TextBlankWidth() const override;
    void ShowLinks() override;
    void CentreOnScreen() override;
    void ProcessPendingEvents() override;
    void SetAboutText(const std::string& text) override;
    void ShowPicture(PictureHandle picture) override;
    bool ShowBitmapResource(std::int32_t id) override;
    void ShowDefaultPicture() override;
    void StartHideTimer(std::int32_t milliseconds) override;
    void StopHideTimer() override;
    void PlayInformationSound() override;
    void ShowModeless() override;
    void MakeTopMost() override;
    void ShowModal() override;
    void Destroy() override;
    void SetLinkUnderlined(AboutLink link, bool underlined) override;
    void SetLinkPointer(AboutLink link, LinkPointer pointer) override;

  private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT HandleControlMessage(HWND control, UINT message, WPARAM wParam, LPARAM lParam) override;

    bool CreateControls();
    HWND CreateControl(const AboutPlace& place, int id);
    void DrawAboutText(const DRAWITEMSTRUCT& item) const;
    void OnMouseMove(LPARAM position);
    // IMAGE_BITMAP or IMAGE_ICON.
    void SetImage(UINT type, HANDLE image);

    HWND Control(AboutControl id) const;
    HWND LinkLabel(AboutLink link) const;
    std::optional<AboutLink> LinkOf(HWND control) const;
    int Pixels(std::int32_t twips) const { return TwipsToPixels(twips, dpi_); }

    HINSTANCE instance_;
    int dpi_ = 96;
    AboutPresenter presenter_;
    std::array<HWND, kAboutControls.size()> controls_{};
    // The label draws it line by line (AboutTextLines).
    std::string aboutText_;
    LinkPointer pointers_[2] = {LinkPointer::Arrow, LinkPointer::Arrow};
    HCURSOR handCursor_;
    // A window without an owner would have a taskbar button: this hidden one
    // owns it instead. The caller's window never does.
    UniqueWindow owner_;
    UniqueFont textFont_;
    UniqueFont linkFont_;
    UniqueFont underlinedLinkFont_;
    // The bitmap on show when it is ours to free; a given picture is the caller's.
    UniqueBitmap picture_;
    // While a modal show lasts.
    std::optional<DisabledWindows> blocked_;
};

}  // namespace tagclean
