#include "ui/IconPresenter.h"

#include "engine/TagRules.h"

namespace tagclean {
namespace {

constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kSpace = 32;
constexpr int kTagEnd = '>';

// Letters only of the ASCII range: the other bytes of the code page pass as
// they are, so a multi-byte character is never split into a wrong one.
int UpperCase(int code) { return code >= 'a' && code <= 'z' ? code - 'a' + 'A' : code; }

}  // namespace

IconPresenter::IconPresenter(IconView& view, EngineState& state, IconCommands& commands)
    : view_(view), state_(state), commands_(commands) {}

void IconPresenter::Load() { view_.SetNote(" Remove the path from each TAG <img"); }

void IconPresenter::OnLockToggle(TagBox box) {
    bool& locked = locked_[Index(box)];
    locked = !locked;
    view_.ShowTagLocked(box, locked);
    if (locked) {
        view_.FocusFileBox();
    } else {
        view_.FocusTagBoxAtEnd(box);
    }
}

int IconPresenter::FilterTagKey(TagBox box, int code) {
    if (code == kSpace || code == kEnter) return 0;
    if (box == TagBox::Tag1 && code == kTagEnd && view_.TagText(TagBox::Tag1).empty()) {
        view_.Beep();
        return 0;
    }
    const int accepted = UpperCase(code);
    if (accepted > kBackspace) view_.SetNote("");
    state_.TagsChanged = true;
    return accepted;
}

void IconPresenter::OnTagTextChanged(TagBox) { state_.TagsChanged = true; }

void IconPresenter::OnTag1Leave() {
    const std::string tag1 = CutAtTagEnd(view_.TagText(TagBox::Tag1));
    ReplaceTagText(TagBox::Tag1, tag1);
    ApplyTag2AndNote(tag1, view_.IsRemoveTicked());
}

void IconPresenter::OnRemoveClicked() {
    const std::string current = view_.TagText(TagBox::Tag1);
    if (current.empty() || current == "<") {
        view_.SetRemoveTicked(false);
        return;
    }
    const std::string tag1 = CutAtTagEnd(current);
    ReplaceTagText(TagBox::Tag1, tag1);
    const bool ticked = view_.IsRemoveTicked();
    state_.RemoveTags = ticked;
    ApplyTag2AndNote(tag1, ticked);
    state_.TagsChanged = true;
}

int IconPresenter::FilterFileKey(int code) {
    if (code == kEnter) commands_.OpenAndCleanFile();
    return code;
}

void IconPresenter::OnOpenClicked() { commands_.OpenAndCleanFile(); }

void IconPresenter::OnExitClicked() {
    view_.Close();
    commands_.EndProgram();
}

void IconPresenter::OnMinimiseClicked() { view_.Minimise(); }

void IconPresenter::OnFilesDropped(const std::vector<std::string>& paths) {
    if (!paths.empty()) commands_.CleanDropped(paths);
}

void IconPresenter::OnMouseDown(MouseButton button, ModifierKeys keys, GesturePlace place) {
    const GestureAction action = GestureFor(button, keys, place);
    switch (action) {
        case GestureAction::DragWindow:
            view_.DragWindow();
            break;
        case GestureAction::Minimise:
            view_.Minimise();
            break;
        case GestureAction::ShowAboutWithOwner:
        case GestureAction::ShowAboutAlone:
            view_.ShowAbout(*AboutRequestFor(action, view_.WindowIcon()));
            break;
        case GestureAction::None:
            break;
    }
}

void IconPresenter::ReplaceTagText(TagBox box, const std::string& text) {
    if (view_.TagText(box) == text) return;
    view_.SetTagText(box, text);
    state_.TagsChanged = true;
}

void IconPresenter::ApplyTag2AndNote(const std::string& tag1, bool removeTicked) {
    const Tag2AndNote result = Tag2AndNoteFor(tag1, removeTicked);
    ReplaceTagText(TagBox::Tag2, result.Tag2);
    view_.SetNote(result.Note);
    if (result.AskForTag2) {
        locked_[Index(TagBox::Tag2)] = false;
        view_.ShowTagLocked(TagBox::Tag2, false);
        view_.FocusTagBoxAtEnd(TagBox::Tag2);
    }
}

}  // namespace tagclean
