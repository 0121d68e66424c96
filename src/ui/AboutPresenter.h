#pragma once

#include <cstdint>
#include <string>

#include "ui/AboutRequest.h"
#include "ui/AboutText.h"
#include "ui/AboutView.h"
#include "ui/LinkLauncher.h"

namespace tagclean {

// The rules of the About window: how it is shown and closed, its hide timer,
// and its two links. There is one window: each show works on it, loading it
// afresh when it is not loaded. It reaches the window only through the view.
class AboutPresenter {
  public:
    AboutPresenter(AboutView& view, LinkShell& shell, AboutFacts facts);

    // The window stays until the user closes it.
    void ShowAbout(const AboutRequest& request);
    // `seconds` > 0: the window closes itself after that time (see
    // IntervalFromSeconds). A modal show returns once the window has closed.
    void ShowAboutTimed(float seconds, const AboutRequest& request);
    // Fills in the window, loading it first if it is not loaded, and shows it.
    void About(const std::string& comment, const PictureChoice& picture);

    // The hide timer's period in milliseconds; 0: no timer. A negative
    // period counts as 0. Setting it also changes a running timer's period.
    std::int32_t Interval() const { return interval_; }
    void SetInterval(std::int32_t milliseconds);
    bool Modeless() const { return modeless_; }
    // True from the load until a close request.
    bool Loaded() const { return loaded_; }

    // The OK button, Enter, Esc or the close box.
    void OnCloseRequest();
    void OnHideTimerTick();
    void OnPointerOver(PointerPlace place);
    // Any mouse button went down on the link's label.
    void OnLinkPressed(AboutLink link);

  private:
    struct LinkLook {
        bool Underlined = false;
        LinkPointer Pointer = LinkPointer::Arrow;
    };

    bool EnsureLoaded();
    void ShowChosenPicture(const PictureChoice& picture);
    // Starts, restarts or stops the timer so that it runs exactly while the
    // window is loaded, the timer enabled and the interval above 0.
    void ApplyTimer();
    void SetUnderlined(AboutLink link, bool underlined);
    void SetPointer(AboutLink link, LinkPointer pointer);
    LinkLook& Look(AboutLink link) { return looks_[link == AboutLink::Mail ? 0 : 1]; }

    AboutView& view_;
    LinkShell& shell_;
    const AboutFacts facts_;
    std::int32_t interval_ = 0;
    bool modeless_ = false;
    bool loaded_ = false;
    bool timerEnabled_ = false;
    std::int32_t runningPeriod_ = 0;  // 0: the timer is not running
    LinkLook looks_[2];
};

}  // namespace tagclean
