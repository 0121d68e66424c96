#pragma once

#include <string>
#include <vector>

#include "ui/IconView.h"

namespace tagclean::testing {

// The main window's controls as plain values, with the calls that only do
// something on a screen counted.
class FakeIconView final : public IconView {
  public:
    std::string tag1 = "<IMG";
    std::string tag2 = "SRC=";
    bool tag1Locked = true;
    bool tag2Locked = true;
    std::string note;
    bool removeTicked = false;
    // "txtTag1", "txtTag2" or "txtFile"; the caret counts only in a tag box.
    std::string focus;
    int beeps = 0;
    // enable, disable, busy, idle, repaint, title:<text>, drag, minimise, close,
    // about:<request> (see ShowAbout)
    std::vector<std::string> calls;
    static constexpr PictureHandle kWindowIcon = 0x1C0;

    std::string TagText(TagBox box) override { return Text(box); }
    void SetTagText(TagBox box, const std::string& text) override { Text(box) = text; }
    void ShowTagLocked(TagBox box, bool locked) override {
        (box == TagBox::Tag1 ? tag1Locked : tag2Locked) = locked;
    }
    void FocusTagBoxAtEnd(TagBox box) override {
        focus = box == TagBox::Tag1 ? "txtTag1" : "txtTag2";
    }
    void FocusFileBox() override { focus = "txtFile"; }
    void SetNote(const std::string& text) override { note = text; }
    bool IsRemoveTicked() override { return removeTicked; }
    void SetRemoveTicked(bool ticked) override { removeTicked = ticked; }
    void Beep() override { ++beeps; }
    void SetCommandsEnabled(bool enabled) override {
        calls.push_back(enabled ? "enable" : "disable");
    }
    void SetBusyPointer(bool busy) override { calls.push_back(busy ? "busy" : "idle"); }
    void RepaintAll() override { calls.push_back("repaint"); }
    void SetWindowTitle(const std::string& text) override { calls.push_back("title:" + text); }
    void DragWindow() override { calls.push_back("drag"); }
    void Minimise() override { calls.push_back("minimise"); }
    void Close() override { calls.push_back("close"); }
    PictureHandle WindowIcon() override { return kWindowIcon; }
    // "about:" + the comment in quotes, the resource, modal or modeless, and
    // "icon" or the picture's number.
    void ShowAbout(const AboutRequest& request) override {
        const std::string picture =
            request.Picture == kWindowIcon ? "icon" : std::to_string(request.Picture);
        calls.push_back("about:\"" + request.Comment + "\" " +
                        std::to_string(request.PictureResource) + " " +
                        (request.Modeless ? "modeless " : "modal ") + picture);
    }

  private:
    std::string& Text(TagBox box) { return box == TagBox::Tag1 ? tag1 : tag2; }
};

}  // namespace tagclean::testing
