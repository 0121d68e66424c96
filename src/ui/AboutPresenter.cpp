/*
 * Drives the About window's life: a show request loads the window if needed, fills in text and
 * picture, arms an optional hide timer and shows it modal or modeless. loaded_ tells whether a
 * window exists, and the event handlers return early without one, so late events do nothing.
 * interval_ and timerEnabled_ hold the wanted timer, which ApplyTimer brings in line with
 * runningPeriod_, the period last given to the view. looks_ likewise remembers what each link was
 * last told.
 */
#include "ui/AboutPresenter.h"

#include <algorithm>
#include <utility>

#include "ui/AboutLayout.h"
#include "ui/HideTimer.h"

namespace tagclean {
namespace {

// No owner: what the shell shows does not go when the About window closes.
constexpr WindowHandle kNoOwner = 0;

}  // namespace

AboutPresenter::AboutPresenter(AboutView& view, LinkShell& shell, AboutFacts facts)
    : view_(view), shell_(shell), facts_(std::move(facts)) {}

void AboutPresenter::ShowAbout(const AboutRequest& request) { ShowAboutTimed(0, request); }

void AboutPresenter::ShowAboutTimed(float seconds, const AboutRequest& request) {
    modeless_ = request.Modeless;
    // With no window loaded this just records the interval. If an earlier show's timer still runs,
    // a different period restarts it and zero stops it.
    SetInterval(IntervalFromSeconds(seconds));
    if (!EnsureLoaded()) return;
    view_.ProcessPendingEvents();
    About(request.Comment, ChoosePicture(request));
}

void AboutPresenter::About(const std::string& comment, const PictureChoice& picture) {
    // The pending events may have closed the window (a close box clicked, an
    // earlier show's timer): it is then loaded again, never shown dead.
    if (!EnsureLoaded()) return;
    // Measured after loading, because EnsureLoaded gives the links the texts whose widths count
    // here.
    const DrawnWidths drawn{view_.LinkWidth(AboutLink::Mail), view_.TextBlankWidth()};
    view_.SetAboutText(BuildAboutText(comment, facts_, drawn));
    ShowChosenPicture(picture);
    if (interval_ > 0) {
        timerEnabled_ = true;
        // Armed before the show, since a modal show normally returns only once the window has
        // closed. A zero interval leaves the window up until it is closed.
        ApplyTimer();
    }
    view_.PlayInformationSound();
    if (modeless_) {
        view_.ShowModeless();
        view_.MakeTopMost();
    } else {
        view_.ShowModal();
    }
}

void AboutPresenter::SetInterval(std::int32_t milliseconds) {
    interval_ = std::max(milliseconds, 0);
    ApplyTimer();
}

void AboutPresenter::OnCloseRequest() {
    if (!loaded_) return;
    // The state is cleared before Destroy, so a close request arriving during it stops at the
    // check above.
    loaded_ = false;
    timerEnabled_ = false;
    runningPeriod_ = 0;  // the timer goes with the window
    view_.Destroy();
}

void AboutPresenter::OnHideTimerTick() {
    if (!loaded_) return;
    // One tick is enough: the timer is switched off and stopped while the window still exists, and
    // then the window closes.
    timerEnabled_ = false;
    ApplyTimer();
    OnCloseRequest();
}

void AboutPresenter::OnPointerOver(PointerPlace place) {
    if (!loaded_) return;
    switch (place) {
        case PointerPlace::MailLink:
        case PointerPlace::WebLink: {
            const AboutLink over =
                place == PointerPlace::MailLink ? AboutLink::Mail : AboutLink::Web;
            const AboutLink other = over == AboutLink::Mail ? AboutLink::Web : AboutLink::Mail;
            SetPointer(other, LinkPointer::Arrow);
            SetPointer(over, LinkPointer::Hand);
            SetUnderlined(other, false);
            SetUnderlined(over, true);
            break;
        }
        case PointerPlace::Text:
            // The pointers stay: a label's pointer shows only over that label.
            SetUnderlined(AboutLink::Mail, false);
            SetUnderlined(AboutLink::Web, false);
            break;
    }
}

void AboutPresenter::OnLinkPressed(AboutLink link) {
    if (!loaded_) return;
    const std::string target =
        link == AboutLink::Mail ? "mailto:" + facts_.Maker.Email : facts_.Maker.WebAddress;
    // A link the shell cannot open is ignored: nothing is shown.
    OpenLink(shell_, kNoOwner, target);
}

bool AboutPresenter::EnsureLoaded() {
    if (loaded_) return true;
    if (!view_.Create()) return false;
    view_.SetCaption(kAboutCaption);
    // Set only after Create succeeded, so a failed load is tried afresh by the next show.
    loaded_ = true;
    // A new window's links start with the default look. Stale entries from the last window would
    // make SetUnderlined and SetPointer skip calls the new one needs.
    looks_[0] = looks_[1] = LinkLook{};
    view_.SetLinkText(AboutLink::Mail, facts_.Maker.Email);
    view_.SetLinkText(AboutLink::Web, facts_.Maker.WebAddress);
    view_.ShowLinks();
    view_.CentreOnScreen();
    return true;
}

void AboutPresenter::ShowChosenPicture(const PictureChoice& picture) {
    switch (picture.Source) {
        case PictureSource::Given:
            view_.ShowPicture(picture.Picture);
            return;
        case PictureSource::Resource:
            // A number with no bitmap behind it shows the default, as no picture does.
            if (!view_.ShowBitmapResource(picture.Resource)) view_.ShowDefaultPicture();
            return;
        case PictureSource::Default:
            view_.ShowDefaultPicture();
            return;
    }
}

void AboutPresenter::ApplyTimer() {
    const std::int32_t wanted = loaded_ && timerEnabled_ ? interval_ : 0;
    if (wanted == runningPeriod_) return;
    // A change from 5000 to 2000 starts the timer again without stopping it first, so
    // StartHideTimer has to replace a running timer.
    if (wanted > 0) {
        view_.StartHideTimer(wanted);
    } else {
        view_.StopHideTimer();
    }
    runningPeriod_ = wanted;
}

void AboutPresenter::SetUnderlined(AboutLink link, bool underlined) {
    LinkLook& look = Look(link);
    // Pointer moves over one link repeat the same request; this keeps them from reaching the view
    // each time.
    if (look.Underlined == underlined) return;
    look.Underlined = underlined;
    view_.SetLinkUnderlined(link, underlined);
}

void AboutPresenter::SetPointer(AboutLink link, LinkPointer pointer) {
    LinkLook& look = Look(link);
    if (look.Pointer == pointer) return;
    look.Pointer = pointer;
    view_.SetLinkPointer(link, pointer);
}

}  // namespace tagclean
