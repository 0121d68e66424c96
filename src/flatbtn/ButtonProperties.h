#pragma once

// The property table of one flat button: which identifiers the control
// knows, what values each takes, and the values themselves. The window
// stores here whatever reaches it, through a property message or through
// the window system (its text, its size, its enabled state), so a read
// always answers what the button shows.

#include <cstdint>
#include <optional>
#include <string>

#include "flatbtn/ButtonState.h"

namespace tagclean::flatbtn {

// The identifiers that callers use; FlatButton.h lists the same numbers for C.
enum class PropertyId : std::uint32_t {
    Caption = 0x68030000,
    TooltipText = 0x68030001,
    Picture = 0x68030002,
    Enabled = 0x68030003,
    Style = 0x68030004,
    Font = 0x68030005,
    Width = 0x68030006,
    Height = 0x68030007,
};

// Empty for an identifier the control does not know.
std::optional<PropertyId> FindProperty(std::uintptr_t id);

bool IsTextProperty(PropertyId id);

// The largest width or height a button takes: window coordinates are 16-bit
// on every Windows.
inline constexpr std::intptr_t kMaxExtent = 32767;

class ButtonProperties {
  public:
    // Stores a number or handle property. Answers false, keeping the old
    // value, for a text property or a value the property does not take: a
    // style other than 0 and 1, a width or height outside 0 to kMaxExtent.
    // Any non-zero enable value means enabled.
    bool Put(PropertyId id, std::intptr_t value);
    // Stores a text property; answers false for any other property.
    bool PutText(PropertyId id, std::string text);

    // A number or handle property answers its value (enabled: 1 or 0); a
    // text property the length of its text.
    std::intptr_t Get(PropertyId id) const;
    // The text of a text property; empty for any other property.
    const std::string& Text(PropertyId id) const;

    const std::string& Caption() const { return caption_; }
    const std::string& TooltipText() const { return tooltipText_; }
    std::uintptr_t Picture() const { return picture_; }
    std::uintptr_t Font() const { return font_; }
    ButtonStyle Style() const { return style_; }
    bool Enabled() const { return enabled_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

  private:
    std::string caption_;
    std::string tooltipText_;
    std::uintptr_t picture_ = 0;
    std::uintptr_t font_ = 0;
    ButtonStyle style_ = ButtonStyle::Text;
    bool enabled_ = true;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace tagclean::flatbtn
