/*
 * Shows a system message box and turns its result into the program's own answer. IconFlag supplies
 * the icon bits, which ShowMessage joins with the button bits in one call.
 */
#include "platform/win32/Win32Messages.h"

namespace tagclean {
namespace {

UINT IconFlag(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Error:
            return MB_ICONERROR;
        case MessageIcon::Information:
            return MB_ICONINFORMATION;
        case MessageIcon::Question:
            return MB_ICONQUESTION;
    }
    // A value outside the three cases gives a box without an icon.
    return 0;
}

}  // namespace

MessageAnswer Win32Messages::ShowMessage(const std::string& text, MessageIcon icon,
                                         MessageButtons buttons, const std::string& caption) {
    const UINT buttonFlag = buttons == MessageButtons::YesNo ? MB_YESNO : MB_OK;
    switch (::MessageBoxA(owner_, text.c_str(), caption.c_str(), IconFlag(icon) | buttonFlag)) {
        case IDYES:
            return MessageAnswer::Yes;
        case IDOK:
            return MessageAnswer::Ok;
        // A box that could not be shown returns 0 and ends here too, so a failed question counts
        // as No.
        default:  // No; Wine answers Cancel to Escape on a Yes/No box
            return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    }
}

}  // namespace tagclean
