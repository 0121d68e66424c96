#pragma once

#include <windows.h>

#include "platform/Messages.h"

namespace tagclean {

// Message boxes through MessageBoxA, modal to the main window once it exists.
class Win32Messages final : public Messages {
  public:
    void SetOwner(HWND owner) { owner_ = owner; }
    MessageAnswer ShowMessage(const std::string& text, MessageIcon icon, MessageButtons buttons,
                              const std::string& caption) override;

  private:
    HWND owner_ = nullptr;
};

}  // namespace tagclean
