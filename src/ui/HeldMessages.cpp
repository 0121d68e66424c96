/*
 * Queues messages, then replays them through the wrapped Messages on request.
 */
#include "ui/HeldMessages.h"

namespace tagclean {

MessageAnswer HeldMessages::ShowMessage(const std::string& text, MessageIcon icon,
                                        MessageButtons buttons, const std::string& caption) {
    held_.push_back({text, icon, buttons, caption});
    // No button has been pressed yet; Ok is the one answer an OK-only message can give.
    return MessageAnswer::Ok;
}

void HeldMessages::ShowHeld() {
    for (const Held& message : held_) {
        messages_.ShowMessage(message.text, message.icon, message.buttons, message.caption);
    }
    held_.clear();
}

}  // namespace tagclean
