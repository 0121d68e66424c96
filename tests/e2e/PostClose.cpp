// Asks a window to close, for the window tests, as the task bar's Close or
// the system's end of a session would: there is no window manager here.
//   PostClose WINDOW-CLASS
// Posts WM_CLOSE to the top-level window of that class and returns at once.
// Exit status 0 when it was posted, 2 when there is no such window or the
// post failed.
#include <windows.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: PostClose WINDOW-CLASS\n");
        return 2;
    }
    const HWND window = ::FindWindowA(argv[1], nullptr);
    if (window == nullptr || !::PostMessageA(window, WM_CLOSE, 0, 0)) {
        std::fprintf(stderr, "PostClose: no window of class %s to close: %lu\n", argv[1],
                     ::GetLastError());
        return 2;
    }
    return 0;
}
