// Stands in for the mail program and the browser in the link tests. Registered
// in the test's Wine registry as the handler of a scheme, with the command
//   "LinkRecorder.exe" "LOG" "%1"
// it appends the text the shell gave it for "%1" to LOG in UTF-8, one line
// each. It reads its wide command line: a character outside the system's
// code page reaches it whole.
#include <windows.h>
// shellapi.h needs windows.h before it.
#include <shellapi.h>

#include <fstream>
#include <string>

namespace {

std::string Utf8FromWide(const wchar_t* wide) {
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (length <= 1) return {};
    std::string text(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), length, nullptr, nullptr);
    text.pop_back();
    return text;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    int count = 0;
    wchar_t** arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (arguments == nullptr) return 2;
    int status = 2;
    if (count == 3) {
        std::ofstream log(arguments[1], std::ios::app | std::ios::binary);
        log << Utf8FromWide(arguments[2]) << '\n';
        status = log ? 0 : 1;
    }
    ::LocalFree(arguments);
    return status;
}
