// tagclean.exe: the Win32 program around the portable start-up.
#include <windows.h>

#include "Product.h"
#include "platform/OutOfMemory.h"
#include "platform/win32/ModulePath.h"
#include "platform/win32/Win32Messages.h"
#include "shell/CommandLine.h"
#include "shell/Startup.h"
#include "shell/win32/PendingEvents.h"
#include "shell/win32/Program.h"

namespace {

// The runtime's command line has lost its leading blanks and tabs: start-up
// reads the one the process received.
int RunProgram(HINSTANCE instance) {
    using namespace tagclean;
    ProgramValues values;
    Win32Messages messages;
    Program program(instance, values, messages);
    const StartupInputs inputs{ModuleFolder(nullptr),
                               std::string(ArgumentsAfterProgramName(::GetCommandLineA()))};
    if (!Main(values, inputs, program, messages)) return 1;
    return RunMessageLoop(program.Window());
}

// Start-up wanted more memory than there was outside the window's handlers
// (for a folder named on the command line, say), which tell their own: the
// user is told in the system's words, as a handler would, and the program
// ends.
int TellOutOfMemory() noexcept {
    const tagclean::SystemError error = tagclean::OutOfMemoryError();
    ::MessageBoxA(nullptr, error.Description.c_str(), tagclean::kAppTitle, MB_OK | MB_ICONERROR);
    return 1;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    try {
        return RunProgram(instance);
    } catch (...) {
        return TellOutOfMemory();
    }
}
