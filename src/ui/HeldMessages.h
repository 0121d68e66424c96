#pragma once

#include <string>
#include <vector>

#include "platform/Messages.h"

namespace tagclean {

// Keeps a run's messages until its commands are given back, so that the
// window is usable again by the time its failure is shown. A run's messages
// have only an OK button.
class HeldMessages final : public Messages {
  public:
    explicit HeldMessages(Messages& messages) : messages_(messages) {}

    MessageAnswer ShowMessage(const std::string& text, MessageIcon icon, MessageButtons buttons,
                              const std::string& caption) override;
    // Shows what was held, in the order it came.
    void ShowHeld();

  private:
    struct Held {
        std::string text;
        MessageIcon icon;
        MessageButtons buttons;
        std::string caption;
    };
    Messages& messages_;
    std::vector<Held> held_;
};

}  // namespace tagclean
