/*
 * Pumps window messages in two ways, both through Dispatch: one empties the queue and returns, the
 * other waits for messages until WM_QUIT.
 */
#include "shell/win32/PendingEvents.h"

namespace tagclean {
namespace {

void Dispatch(HWND dialog, MSG& message) {
    // Tab moves between the controls as in a dialog.
    if (dialog != nullptr && ::IsDialogMessageA(dialog, &message)) return;
    ::TranslateMessage(&message);
    ::DispatchMessageA(&message);
}

}  // namespace

void ProcessPendingEvents(HWND dialog, const std::function<void()>& onEscape) {
    MSG message{};
    while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        // PeekMessageA has already removed the quit message, so it is posted again with its exit
        // code; otherwise RunMessageLoop would wait on.
        if (message.message == WM_QUIT) {
            ::PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        if (onEscape && message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE) {
            onEscape();
            // Skips Dispatch, where IsDialogMessageA would turn Escape into a cancel command.
            continue;
        }
        Dispatch(dialog, message);
    }
}

int RunMessageLoop(HWND dialog) {
    MSG message{};
    while (::GetMessageA(&message, nullptr, 0, 0) > 0) Dispatch(dialog, message);
    return static_cast<int>(message.wParam);
}

}  // namespace tagclean
