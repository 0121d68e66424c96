/*
 * Stands in for the About window in the presenter tests: calls that act on the window append a
 * line to one log, and the link setters also update the kept values. Tests set the inputs first
 * (whether Create succeeds, which bitmaps exist, the widths, the scripts), run the presenter and
 * then read the log, whole or cut with LogFrom and Between. The scripts run inside the call they
 * belong to, so they can call back into the presenter.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ui/AboutView.h"

namespace tagclean::testing {

// The About window as a log of what it was asked, in order, with the state
// of its links kept as values. Scripts stand in for what happens while the
// window processes events.
class FakeAboutView final : public AboutView {
  public:
    bool canCreate = true;
    std::set<std::int32_t> bitmaps;  // the program's bitmap resources
    std::function<void()> duringPendingEvents;
    std::function<void()> duringModalShow;
    // What the window would measure: 0 as long as a test sets nothing.
    std::int32_t linkWidth[2] = {0, 0};
    std::int32_t blankWidth = 0;

    std::vector<std::string> log;
    std::string aboutText;
    bool underlined[2] = {false, false};
    LinkPointer pointer[2] = {LinkPointer::Arrow, LinkPointer::Arrow};

    // A refused attempt is still logged but leaves the link values alone; a new window starts with
    // plain links and arrows.
    bool Create() override {
        log.push_back("create");
        if (!canCreate) return false;
        underlined[0] = underlined[1] = false;
        pointer[0] = pointer[1] = LinkPointer::Arrow;
        return true;
    }
    void SetCaption(const std::string& text) override { log.push_back("caption " + text); }
    void SetLinkText(AboutLink link, const std::string& text) override {
        log.push_back(Name(link) + " text " + text);
    }
    // Measuring is not logged, so the presenter may ask for widths without changing the logs that
    // tests compare.
    std::int32_t LinkWidth(AboutLink link) const override { return linkWidth[Index(link)]; }
    std::int32_t TextBlankWidth() const override { return blankWidth; }
    void ShowLinks() override { log.push_back("show links"); }
    void CentreOnScreen() override { log.push_back("centre"); }
    void ProcessPendingEvents() override {
        log.push_back("events");
        // The script is taken out before it runs, so it runs once even if it makes the presenter
        // come back here.
        if (duringPendingEvents) std::exchange(duringPendingEvents, nullptr)();
    }
    void SetAboutText(const std::string& text) override {
        log.push_back("text");
        aboutText = text;
    }
    void ShowPicture(PictureHandle picture) override {
        log.push_back("picture " + std::to_string(picture));
    }
    bool ShowBitmapResource(std::int32_t id) override {
        log.push_back("bitmap " + std::to_string(id));
        // The attempt is in the log either way; false tells the presenter to fall back.
        return bitmaps.contains(id);
    }
    void ShowDefaultPicture() override { log.push_back("default picture"); }
    void StartHideTimer(std::int32_t milliseconds) override {
        log.push_back("timer " + std::to_string(milliseconds));
    }
    void StopHideTimer() override { log.push_back("stop timer"); }
    void PlayInformationSound() override { log.push_back("sound"); }
    void ShowModeless() override { log.push_back("modeless"); }
    void MakeTopMost() override { log.push_back("top-most"); }
    void ShowModal() override {
        log.push_back("modal");
        if (duringModalShow) std::exchange(duringModalShow, nullptr)();
    }
    void Destroy() override { log.push_back("destroy"); }
    void SetLinkUnderlined(AboutLink link, bool on) override {
        log.push_back(Name(link) + (on ? " underlined" : " plain"));
        underlined[Index(link)] = on;
    }
    void SetLinkPointer(AboutLink link, LinkPointer kind) override {
        log.push_back(Name(link) + (kind == LinkPointer::Hand ? " hand" : " arrow"));
        pointer[Index(link)] = kind;
    }

    // The log from its first entry `first` on.
    std::vector<std::string> LogFrom(const std::string& first) const {
        // Without a match, find gives the end and the result is empty.
        return {std::find(log.begin(), log.end(), first), log.end()};
    }
    // The entries between the first `after` and the next `before`.
    std::vector<std::string> Between(const std::string& after, const std::string& before) const {
        auto start = std::find(log.begin(), log.end(), after);
        // Steps over the entry itself, but not past the end when it is missing. A missing second
        // entry yields the rest of the log.
        if (start != log.end()) ++start;
        return {start, std::find(start, log.end(), before)};
    }

  private:
    static std::string Name(AboutLink link) { return link == AboutLink::Mail ? "mail" : "web"; }
    static int Index(AboutLink link) { return link == AboutLink::Mail ? 0 : 1; }
};

}  // namespace tagclean::testing
