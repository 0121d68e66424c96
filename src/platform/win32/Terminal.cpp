#include "platform/Terminal.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <atomic>

namespace tagclean {
namespace {

// The console's output code page before the program changed it; 0 when it
// has none or needs no change.
std::atomic<UINT> consoleCodePage{0};

void RestoreConsoleCodePage() {
    const UINT previous = consoleCodePage.exchange(0);
    if (previous != 0) ::SetConsoleOutputCP(previous);
}

// Ctrl+C and Ctrl+Break end the program on the system's own handler, which
// runs after this one.
BOOL WINAPI OnConsoleStop(DWORD) {
    RestoreConsoleCodePage();
    return FALSE;
}

// Whether `stream` writes to a console (not a file, a pipe or NUL).
bool WritesToConsole(std::FILE* stream) {
    DWORD mode = 0;
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(stream)));
    return handle != INVALID_HANDLE_VALUE && ::GetConsoleMode(handle, &mode) != 0;
}

}  // namespace

bool StandardErrorIsTerminal() { return ::_isatty(::_fileno(stderr)) != 0; }

void WriteBytesAsGiven(std::FILE* stream) {
    // What is kept was written as text, and must be written out as text.
    std::fflush(stream);
    ::_setmode(::_fileno(stream), _O_BINARY);
}

void BufferUntilFlushed(std::FILE* stream) {
    constexpr std::size_t kBufferSize = 64 * 1024;
    std::setvbuf(stream, nullptr, _IOFBF, kBufferSize);
}

Utf8Console::Utf8Console() {
    // Wine's C runtime reads what a text-mode stream writes to a console in a
    // code page of its own, whatever the console's; bytes given as they are
    // reach the console whole. A console ends a line at LF alone too.
    for (std::FILE* stream : {stdout, stderr}) {
        if (WritesToConsole(stream)) WriteBytesAsGiven(stream);
    }
    const UINT previous = ::GetConsoleOutputCP();
    if (previous == 0 || previous == CP_UTF8) return;
    ::SetConsoleCtrlHandler(OnConsoleStop, TRUE);
    consoleCodePage = previous;
    if (!::SetConsoleOutputCP(CP_UTF8)) consoleCodePage = 0;
}

Utf8Console::~Utf8Console() {
    std::fflush(stdout);
    std::fflush(stderr);
    RestoreConsoleCodePage();
    ::SetConsoleCtrlHandler(OnConsoleStop, FALSE);
}

}  // namespace tagclean
