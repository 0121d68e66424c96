#pragma once

#include <windows.h>

namespace tagclean {

// Lets the window paint and handle the input that is waiting, then returns.
// A quit request met on the way is put back for the message loop.
void ProcessPendingEvents(HWND dialog);

// The program's message loop, until the main window is gone; answers the
// exit code.
int RunMessageLoop(HWND dialog);

}  // namespace tagclean
