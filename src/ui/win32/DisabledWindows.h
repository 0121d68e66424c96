#pragma once

#include <windows.h>

#include <vector>

namespace tagclean {

// While a modal window is up, the thread's other windows take no input: this
// disables each visible one that is enabled, and enables exactly those again
// when it goes.
class DisabledWindows {
  public:
    explicit DisabledWindows(HWND modal);
    DisabledWindows(const DisabledWindows&) = delete;
    DisabledWindows& operator=(const DisabledWindows&) = delete;
    ~DisabledWindows();

  private:
    static BOOL CALLBACK DisableOne(HWND window, LPARAM self);

    HWND modal_;
    std::vector<HWND> disabled_;
};

}  // namespace tagclean
