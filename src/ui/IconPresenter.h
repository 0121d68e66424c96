#pragma once

#include <string>
#include <vector>

#include "engine/EngineState.h"
#include "ui/IconView.h"
#include "ui/MouseGestures.h"

namespace tagclean {

// What the main window starts but does not do itself.
class IconCommands {
  public:
    virtual ~IconCommands() = default;
    // The open action: the file dialog, a cleaning run and its result message.
    virtual void OpenAndCleanFile() = 0;
    // Ends the program at once, with whatever it was doing; while a pass of a
    // folder's batch runs, once the pass has stopped as Escape stops it, its
    // pages begun whole.
    virtual void EndProgram() = 0;
    // Folders and files dropped on the window: their pages are cleaned as one batch.
    virtual void CleanDropped(const std::vector<std::string>& paths) = 0;
};

// The rules of the main window: its tag boxes, the Remove box and the note
// strip, and the tags and mode they give the next run. It reaches the controls only through
// the view.
class IconPresenter {
  public:
    IconPresenter(IconView& view, EngineState& state, IconCommands& commands);

    // The window has loaded: the note strip says what the first run will do.
    void Load();

    // flat1 or flat2 was clicked.
    void OnLockToggle(TagBox box);
    // A character typed into a tag box (its Unicode code point), before the
    // box takes it: answers the character the box should take, 0 to cancel it.
    int FilterTagKey(TagBox box, int code);
    // The box's text changed, however that came about (typing, pasting).
    void OnTagTextChanged(TagBox box);
    // txtTag1 lost the focus.
    void OnTag1Leave();
    // chkRemove was clicked; the box has already changed state.
    void OnRemoveClicked();
    // A character typed into txtFile; answers the code the box should take.
    int FilterFileKey(int code);
    void OnOpenClicked();
    // btnExit: the window closes, then the program ends.
    void OnExitClicked();
    // The window is asked to close (Alt+F4, the task bar, the system): the
    // program ends, and the window stays until it does.
    void OnCloseRequested();
    // ucMin.
    void OnMinimiseClicked();
    // Folders and files were dropped on the window.
    void OnFilesDropped(const std::vector<std::string>& paths);
    // A mouse button went down on the window's background or the note strip.
    void OnMouseDown(MouseButton button, ModifierKeys keys, GesturePlace place);

    bool IsLocked(TagBox box) const { return locked_[Index(box)]; }
    // The tag boxes changed since the last run.
    bool TagsChanged() const { return tagsChanged_; }
    // Before each run: the tags the boxes hold become the state's active
    // tags when they changed since the last run; else the last run's stay.
    void LoadChangedTags();

  private:
    static int Index(TagBox box) { return box == TagBox::Tag1 ? 0 : 1; }
    // Writes the text when it differs; the next run must clean with it.
    void ReplaceTagText(TagBox box, const std::string& text);
    // Tag2 and the note strip from Tag1 as cut at its end and the Remove box.
    void ApplyTag2AndNote(const std::string& tag1, bool removeTicked);

    IconView& view_;
    EngineState& state_;
    IconCommands& commands_;
    bool locked_[2] = {true, true};
    bool tagsChanged_ = false;
};

}  // namespace tagclean
