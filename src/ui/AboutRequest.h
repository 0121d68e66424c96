#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ui/MouseGestures.h"

namespace tagclean {

// A picture handle that the caller owns and keeps alive while the About
// window shows it; 0 is none.
using PictureHandle = std::uintptr_t;

// What a caller asks the About window to show. The caller's window has no
// say in it: the About window is neither parented to it nor placed by it.
struct AboutRequest {
    // Extra lines under the title line; a blank comment is not shown.
    std::string Comment;
    // A bitmap resource shown when no picture is given; below 1: none.
    std::int32_t PictureResource = 0;
    // True: shown without blocking the caller, and above all other windows.
    bool Modeless = false;
    PictureHandle Picture = 0;
};

enum class PictureSource {
    Given,     // the request's picture
    Resource,  // the request's bitmap resource
    Default,   // the window's own information sign
};

struct PictureChoice {
    PictureSource Source = PictureSource::Default;
    PictureHandle Picture = 0;  // with Given
    std::int32_t Resource = 0;  // with Resource
};

// A given picture wins over a resource number. The comment is not part of
// the choice: it goes along unchanged whatever the picture.
PictureChoice ChoosePicture(const AboutRequest& request);

// The main window's right-click: modal, with no comment and no resource; the
// window's icon as the picture on its background, no picture (so the
// default) on its note strip. Nothing for the other gestures.
std::optional<AboutRequest> AboutRequestFor(GestureAction action, PictureHandle windowIcon);

}  // namespace tagclean
