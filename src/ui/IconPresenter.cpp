/*
 * Turns the main window's events into view updates, command calls and the tags of the next run.
 * Changes to the tag boxes, whether typed, reported by the box or written here, raise
 * tagsChanged_; LoadChangedTags copies both boxes into the engine state and lowers it. Leaving
 * Tag1 and clicking Remove both end in ApplyTag2AndNote, which derives Tag2 and the note from
 * Tag1.
 */
#include "ui/IconPresenter.h"

#include <optional>
#include <string_view>

#include "engine/TagRules.h"
#include "platform/LetterCase.h"

namespace tagclean {
namespace {

constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kSpace = 32;
constexpr int kTagEnd = '>';

constexpr int kFirstSurrogate = 0xD800;
constexpr int kLastSurrogate = 0xDFFF;
constexpr int kLastCharacter = 0x10FFFF;

// The caller must keep out negative codes, surrogates and codes above 0x10FFFF. U+00E9 becomes the
// bytes C3 A9.
std::string Utf8Of(int code) {
    const auto byte = [](int bits) { return static_cast<char>(bits); };
    if (code < 0x80) return std::string(1, byte(code));
    if (code < 0x800) return {byte(0xC0 | code >> 6), byte(0x80 | (code & 0x3F))};
    if (code < 0x10000) {
        return {byte(0xE0 | code >> 12), byte(0x80 | (code >> 6 & 0x3F)),
                byte(0x80 | (code & 0x3F))};
    }
    return {byte(0xF0 | code >> 18), byte(0x80 | (code >> 12 & 0x3F)),
            byte(0x80 | (code >> 6 & 0x3F)), byte(0x80 | (code & 0x3F))};
}

// The one character that `text` holds; none for more, or for a broken one.
std::optional<int> OneCharacterOf(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // An upper-case form of two letters, such as "SS", has a one-byte lead but size 2: no
    // character is returned, and UpperCharacter keeps the typed code.
    if (text.size() != length) return std::nullopt;
    // The mask drops the lead byte's length bits: C3 A9 has length 2, so C3 & 0x1F is 3, and 3 <<
    // 6 | 0x29 gives 0xE9.
    int code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        code = code << 6 | (static_cast<unsigned char>(text[i]) & 0x3F);
    }
    return code;
}

// Every letter in its upper-case form, by the platform's letter case, where
// that form is one character too (the box takes one for one); a surrogate
// half, which is no character alone, stays as it is.
int UpperCharacter(int code) {
    if (code < 0 || code > kLastCharacter || (code >= kFirstSurrogate && code <= kLastSurrogate)) {
        return code;
    }
    return OneCharacterOf(UpperCase(Utf8Of(code))).value_or(code);
}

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
    // The key has not reached the box yet, so an empty text means that > would be its first
    // character.
    if (box == TagBox::Tag1 && code == kTagEnd && view_.TagText(TagBox::Tag1).empty()) {
        view_.Beep();
        return 0;
    }
    const int accepted = UpperCharacter(code);
    if (accepted > kBackspace) view_.SetNote("");
    tagsChanged_ = true;
    return accepted;
}

void IconPresenter::OnTagTextChanged(TagBox) { tagsChanged_ = true; }

void IconPresenter::OnTag1Leave() {
    const std::string tag1 = CutAtTagEnd(view_.TagText(TagBox::Tag1));
    ReplaceTagText(TagBox::Tag1, tag1);
    ApplyTag2AndNote(tag1, view_.IsRemoveTicked());
}

void IconPresenter::OnRemoveClicked() {
    const std::string current = view_.TagText(TagBox::Tag1);
    // The click has already flipped the box, so the tick must be cleared here when Tag1 holds no
    // more than "<".
    if (current.empty() || current == "<") {
        view_.SetRemoveTicked(false);
        return;
    }
    const std::string tag1 = CutAtTagEnd(current);
    ReplaceTagText(TagBox::Tag1, tag1);
    const bool ticked = view_.IsRemoveTicked();
    state_.RemoveTags = ticked;
    ApplyTag2AndNote(tag1, ticked);
    // Raised even when neither text was rewritten, so that the next LoadChangedTags copies both
    // boxes after a click on Remove.
    tagsChanged_ = true;
}

void IconPresenter::LoadChangedTags() {
    if (!tagsChanged_) return;
    state_.ActiveTag1 = view_.TagText(TagBox::Tag1);
    state_.ActiveTag2 = view_.TagText(TagBox::Tag2);
    tagsChanged_ = false;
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

void IconPresenter::OnCloseRequested() { commands_.EndProgram(); }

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
            // The result is dereferenced unchecked: AboutRequestFor must go on returning a request
            // for both of these actions.
            view_.ShowAbout(*AboutRequestFor(action, view_.WindowIcon()));
            break;
        case GestureAction::None:
            break;
    }
}

void IconPresenter::ReplaceTagText(TagBox box, const std::string& text) {
    // Writing only a differing text keeps tagsChanged_ down when the user merely passes through
    // Tag1.
    if (view_.TagText(box) == text) return;
    view_.SetTagText(box, text);
    tagsChanged_ = true;
}

void IconPresenter::ApplyTag2AndNote(const std::string& tag1, bool removeTicked) {
    const Tag2AndNote result = Tag2AndNoteFor(tag1, removeTicked);
    ReplaceTagText(TagBox::Tag2, result.Tag2);
    view_.SetNote(result.Note);
    if (result.AskForTag2) {
        // locked_ must follow what the view shows: left true, the next OnLockToggle would unlock
        // the box again instead of locking it.
        locked_[Index(TagBox::Tag2)] = false;
        view_.ShowTagLocked(TagBox::Tag2, false);
        view_.FocusTagBoxAtEnd(TagBox::Tag2);
    }
}

}  // namespace tagclean
