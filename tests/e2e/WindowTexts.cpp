// Lists the visible top-level windows with their class and text, and the
// texts of their child windows, for the window tests: xdotool cannot read a
// message box's text, nor a window text that changes while its program is
// busy. Texts are written in UTF-8, CR and LF as \r and \n; one line per
// window:
//   W <tab> class <tab> text <tab> state <tab> screen
//                          a top-level window; state "iconic" when
//                          minimised, else "shown"
//   C <tab> class <tab> text <tab> rect <tab> screen
//                          one of its children; rect is "left top right
//                          bottom" in its parent's client area
// where screen is the window's "left top right bottom" on the screen.
//
// With --progress-from PERCENT CLASS SECONDS it instead watches the window of
// that class closely, and prints the first text of it that shows a
// percentage ("N% : ") of at least PERCENT; exit status 1 when none came in
// time. A run may last only seconds, not much longer than a Wine start:
// start the watcher before the program.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

namespace {

// Read as UTF-16 and written as UTF-8: every character comes through,
// whatever either program's ANSI code page.
std::string Utf8(const wchar_t* text) {
    char utf8[4 * 4096] = {};
    ::WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8, nullptr, nullptr);
    return utf8;
}

std::string Escaped(const char* text) {
    std::string out;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == '\r') {
            out += "\\r";
        } else if (*c == '\n') {
            out += "\\n";
        } else {
            out += *c;
        }
    }
    return out;
}

void Print(const char* kind, HWND window, bool ask) {
    char className[256] = {};
    ::GetClassNameA(window, className, sizeof className);
    wchar_t text[4096] = {};
    DWORD_PTR copied = 0;
    // A child's text (an edit box's) is only had by asking its window; a
    // busy program does not answer, so its top-level text is read directly.
    if (!ask ||
        ::SendMessageTimeoutW(window, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text),
                              SMTO_ABORTIFHUNG, 1000, &copied) == 0) {
        ::GetWindowTextW(window, text, static_cast<int>(std::size(text)));
    }
    std::printf("%s\t%s\t%s", kind, className, Escaped(Utf8(text).c_str()).c_str());
    RECT screen{};
    ::GetWindowRect(window, &screen);
    if (ask) {
        RECT rect = screen;
        ::MapWindowPoints(nullptr, ::GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
        std::printf("\t%ld %ld %ld %ld", rect.left, rect.top, rect.right, rect.bottom);
    } else {
        std::printf("\t%s", ::IsIconic(window) ? "iconic" : "shown");
    }
    std::printf("\t%ld %ld %ld %ld\n", screen.left, screen.top, screen.right, screen.bottom);
}

BOOL CALLBACK PrintChild(HWND child, LPARAM) {
    Print("C", child, true);
    return TRUE;
}

BOOL CALLBACK PrintTopLevel(HWND window, LPARAM) {
    if (!::IsWindowVisible(window)) return TRUE;
    Print("W", window, false);
    ::EnumChildWindows(window, PrintChild, 0);
    return TRUE;
}

int WatchForProgress(int fromPercent, const char* windowClass, int seconds) {
    const ULONGLONG deadline = ::GetTickCount64() + static_cast<ULONGLONG>(seconds) * 1000;
    while (::GetTickCount64() < deadline) {
        char text[256] = {};
        const HWND window = ::FindWindowA(windowClass, nullptr);
        if (window != nullptr && ::GetWindowTextA(window, text, sizeof text) > 0 &&
            std::string(text).find("% : ") != std::string::npos && std::atoi(text) >= fromPercent) {
            std::printf("%s\n", text);
            return 0;
        }
        ::Sleep(1);
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "--progress-from") {
        return WatchForProgress(std::atoi(argv[2]), argv[3], std::atoi(argv[4]));
    }
    ::EnumWindows(PrintTopLevel, 0);
    std::fflush(stdout);
    return 0;
}
