/*
 * Keeps a button's properties and gives access to them by id. FindProperty turns a raw number into
 * a PropertyId; numbers are then stored through Put and texts through PutText, and each answers
 * false for an id of the other kind. Get reads a property back as an integer, Text as a string.
 */
#include "flatbtn/ButtonProperties.h"

#include <utility>

namespace tagclean::flatbtn {
namespace {

bool IsExtent(std::intptr_t value) { return value >= 0 && value <= kMaxExtent; }

// Text returns a reference, so its answer for an id without text must outlive the call.
const std::string kNoText;

}  // namespace

std::optional<PropertyId> FindProperty(std::uintptr_t id) {
    // The number is matched before the cast, so a caller gets only ids named here.
    switch (id) {
        case static_cast<std::uintptr_t>(PropertyId::Caption):
        case static_cast<std::uintptr_t>(PropertyId::TooltipText):
        case static_cast<std::uintptr_t>(PropertyId::Picture):
        case static_cast<std::uintptr_t>(PropertyId::Enabled):
        case static_cast<std::uintptr_t>(PropertyId::Style):
        case static_cast<std::uintptr_t>(PropertyId::Font):
        case static_cast<std::uintptr_t>(PropertyId::Width):
        case static_cast<std::uintptr_t>(PropertyId::Height):
            return static_cast<PropertyId>(id);
        default:
            return std::nullopt;
    }
}

bool IsTextProperty(PropertyId id) {
    return id == PropertyId::Caption || id == PropertyId::TooltipText;
}

bool ButtonProperties::Put(PropertyId id, std::intptr_t value) {
    switch (id) {
        case PropertyId::Picture:
            picture_ = static_cast<std::uintptr_t>(value);
            return true;
        case PropertyId::Font:
            font_ = static_cast<std::uintptr_t>(value);
            return true;
        case PropertyId::Enabled:
            // Every nonzero value enables: after a Put of 5, Get answers 1.
            enabled_ = value != 0;
            return true;
        case PropertyId::Style:
            // Tested before the cast, so style_ takes no other number; a refused value leaves the
            // old style.
            if (value != 0 && value != 1) return false;
            style_ = static_cast<ButtonStyle>(value);
            return true;
        case PropertyId::Width:
            // The range is tested on the full value, before the cast to int could cut off high
            // bits.
            if (!IsExtent(value)) return false;
            width_ = static_cast<int>(value);
            return true;
        case PropertyId::Height:
            if (!IsExtent(value)) return false;
            height_ = static_cast<int>(value);
            return true;
        case PropertyId::Caption:
        case PropertyId::TooltipText:
            break;
    }
    return false;
}

bool ButtonProperties::PutText(PropertyId id, std::string text) {
    if (id == PropertyId::Caption) {
        caption_ = std::move(text);
        return true;
    }
    if (id == PropertyId::TooltipText) {
        tooltipText_ = std::move(text);
        return true;
    }
    return false;
}

std::intptr_t ButtonProperties::Get(PropertyId id) const {
    switch (id) {
        case PropertyId::Caption:
        case PropertyId::TooltipText:
            // A text is answered by its length in bytes, without a terminating null: "OK" gives 2.
            return static_cast<std::intptr_t>(Text(id).size());
        case PropertyId::Picture:
            return static_cast<std::intptr_t>(picture_);
        case PropertyId::Font:
            return static_cast<std::intptr_t>(font_);
        case PropertyId::Enabled:
            return enabled_ ? 1 : 0;
        case PropertyId::Style:
            return static_cast<std::intptr_t>(style_);
        case PropertyId::Width:
            return width_;
        case PropertyId::Height:
            return height_;
    }
    return 0;
}

// The reference is to the stored text itself, so a later PutText for the same id changes what it
// shows.
const std::string& ButtonProperties::Text(PropertyId id) const {
    if (id == PropertyId::Caption) return caption_;
    if (id == PropertyId::TooltipText) return tooltipText_;
    return kNoText;
}

}  // namespace tagclean::flatbtn
