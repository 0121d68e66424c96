#pragma once

#include <windows.h>

#include <functional>

namespace tagclean {

// Lets the window paint and handle the input that is waiting, then returns.
// A quit request met on the way is put back for the message loop. When
// `onEscape` is given, a press of Escape goes to it and to no window.
void ProcessPendingEvents(HWND dialog, const std::function<void()>& onEscape = {});

// The program's message loop, until the main window is gone; answers the
// exit code.
int RunMessageLoop(HWND dialog);

}  // namespace tagclean
