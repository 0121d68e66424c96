// Holds a file open and shares it with no one, as Windows holds the file of
// a program that runs, until it is ended: for the tests of what the setup
// program and its uninstaller do then.
//   HoldFile PATH
// Writes "held" once the file is held.
#include <windows.h>

#include <cstdio>

#include "platform/win32/Handles.h"

int main(int argc, char** argv) {
    using namespace tagclean;
    if (argc != 2) {
        std::fprintf(stderr, "usage: HoldFile PATH\n");
        return 2;
    }
    const UniqueFileHandle file(
        ::CreateFileA(argv[1], GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!file) {
        std::fprintf(stderr, "cannot open %s: %lu\n", argv[1], ::GetLastError());
        return 2;
    }
    std::puts("held");
    std::fflush(stdout);
    ::Sleep(INFINITE);
    return 0;
}
