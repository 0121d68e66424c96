#pragma once

#include <array>
#include <cstdint>

#include "ui/ProgressSurface.h"
#include "ui/Twips.h"

namespace tagclean {

inline constexpr std::int32_t kIconClientWidth = 6345;
inline constexpr std::int32_t kIconClientHeight = 1455;
inline constexpr Colour kIconBackground = Rgb(0, 192, 192);
inline constexpr Colour kLockedBackground = Rgb(192, 192, 192);
inline constexpr Colour kUnlockedBackground = Rgb(255, 255, 255);
inline constexpr Colour kNoteBackground = Rgb(0, 0, 192);
inline constexpr Colour kNoteText = Rgb(255, 255, 255);
inline constexpr Colour kProgressColour = Rgb(255, 0, 0);
inline constexpr std::int32_t kProgressHeight = 5;

struct FontChoice {
    const char* Face;
    std::int32_t HundredthsOfPoint;
};

// The window's default font, a form's: the labels, the boxes and the check
// box use it. In it "Remove" fits its box beside the check mark.
inline constexpr FontChoice kWindowFont{"MS Sans Serif", 825};
// The font that the window's table gives the flat buttons.
inline constexpr FontChoice kFlatButtonFont{"MS Sans Serif", 825};

enum class IconControl {
    flat1,
    txtTag1,
    flat2,
    txtTag2,
    txtFile,
    chkRemove,
    btnOpen,
    btnExit,
    Label1,
    lblNota,
    ucMin,
};

enum class ControlKind {
    FlatTextButton,     // flat button, style 0, with a caption
    FlatPictureButton,  // flat button, style 1, with a picture
    TagBox,             // single-line text box, locked at start
    FileBox,            // single-line text box without border, always locked
    CheckBox,
    Label,     // sized to its text, transparent background
    NoteStrip  // label, white text on blue
};

// Which picture a flat picture button shows.
enum class ButtonPicture { None, Minimise, Open, Exit };

struct ControlPlace {
    IconControl Id;
    ControlKind Kind;
    std::int32_t Left, Top, Width, Height;  // twips
    const char* Text;
    const char* Tooltip;  // null: none
    ButtonPicture Picture;
};

// Every control of the main window, in tab order.
inline constexpr std::array<ControlPlace, 11> kIconControls{{
    {IconControl::flat1, ControlKind::FlatTextButton, 90, 390, 495, 285, "Tag1:", " Edit Tag1 ",
     ButtonPicture::None},
    {IconControl::txtTag1, ControlKind::TagBox, 660, 390, 1425, 285, "<IMG", nullptr,
     ButtonPicture::None},
    {IconControl::flat2, ControlKind::FlatTextButton, 90, 750, 495, 285, "Tag2:", " Edit Tag2 ",
     ButtonPicture::None},
    {IconControl::txtTag2, ControlKind::TagBox, 660, 750, 1425, 285, "SRC=", nullptr,
     ButtonPicture::None},
    {IconControl::txtFile, ControlKind::FileBox, 450, 1140, 5805, 225, "", nullptr,
     ButtonPicture::None},
    {IconControl::chkRemove, ControlKind::CheckBox, 2190, 840, 915, 195, "Remove", nullptr,
     ButtonPicture::None},
    {IconControl::btnOpen, ControlKind::FlatPictureButton, 4770, 435, 645, 555, "",
     " Open HTML File ", ButtonPicture::Open},
    {IconControl::btnExit, ControlKind::FlatPictureButton, 5595, 435, 645, 555, "", " Exit ",
     ButtonPicture::Exit},
    {IconControl::Label1, ControlKind::Label, 90, 1140, 285, 195, "File:", nullptr,
     ButtonPicture::None},
    {IconControl::lblNota, ControlKind::NoteStrip, 30, 30, 6285, 240, "", nullptr,
     ButtonPicture::None},
    {IconControl::ucMin, ControlKind::FlatPictureButton, 6070, 50, 225, 215, "", " Riduci a icona ",
     ButtonPicture::Minimise},
}};

}  // namespace tagclean
