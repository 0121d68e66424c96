/*
 * Works out which picture an About request shows and which request, if any, a mouse gesture makes.
 */
#include "ui/AboutRequest.h"

namespace tagclean {

PictureChoice ChoosePicture(const AboutRequest& request) {
    // Picture 5 with resource 7 yields picture 5 and resource 0; a resource of 0 or less falls
    // through to the default.
    if (request.Picture != 0) return {PictureSource::Given, request.Picture, 0};
    if (request.PictureResource >= 1) return {PictureSource::Resource, 0, request.PictureResource};
    return {};
}

std::optional<AboutRequest> AboutRequestFor(GestureAction action, PictureHandle windowIcon) {
    switch (action) {
        case GestureAction::ShowAboutWithOwner:
            return AboutRequest{"", 0, false, windowIcon};
        case GestureAction::ShowAboutAlone:
            return AboutRequest{"", 0, false, 0};
        case GestureAction::None:
        case GestureAction::DragWindow:
        case GestureAction::Minimise:
            break;
    }
    return std::nullopt;
}

}  // namespace tagclean
