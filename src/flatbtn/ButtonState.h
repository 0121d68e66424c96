#pragma once

// What the mouse and the keyboard have done to one flat button, and what
// follows from it: which look to draw and whether a release is a click. The
// window procedure feeds it the messages it gets and draws what it answers.

namespace tagclean::flatbtn {

// The values of the style property.
enum class ButtonStyle { Text = 0, FlatPicture = 1 };

enum class Edge { None, Raised, Sunken };

// What the face of the button shows.
enum class Content { Caption, Picture };

struct ButtonLook {
    flatbtn::Edge Edge = flatbtn::Edge::None;  // qualified: the member takes its name
    bool Greyed = false;
    // How far the content moves right and down, so that a held button looks
    // pushed in.
    int ContentOffset = 0;

    bool operator==(const ButtonLook&) const = default;
};

// A text button shows its caption; a flat picture button its picture, or
// its caption while it has no picture, so that it is never blank.
Content ContentFor(ButtonStyle style, bool hasPicture);

class ButtonState {
  public:
    // A left press inside the button. Answers whether the button takes it
    // (and should capture the mouse): a disabled button takes no press.
    bool PressMouse();
    // The left button is let go; `inside` tells where. Answers whether this
    // is a click: the press and the release were both inside the enabled
    // button.
    bool ReleaseMouse(bool inside);
    void MoveMouse(bool inside);
    void LeaveMouse();
    // The capture went elsewhere (another window took it, or a message box
    // opened): the press is forgotten and no click follows.
    void LoseCapture();

    // Space goes down while the button has the focus. Answers whether the
    // button takes it.
    bool PressKey();
    // Space comes up. Answers whether this is a click.
    bool ReleaseKey();
    void LoseFocus();

    // Disabling forgets a press in progress.
    void SetEnabled(bool enabled);

    bool Captured() const { return captured_; }
    ButtonLook Look(ButtonStyle style) const;

  private:
    bool Held() const { return (captured_ && pointerInside_) || keyHeld_; }

    bool enabled_ = true;
    bool hovered_ = false;
    bool captured_ = false;
    bool pointerInside_ = false;
    bool keyHeld_ = false;
};

}  // namespace tagclean::flatbtn
