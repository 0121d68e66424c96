// tagclean.exe: the Win32 program around the portable start-up.
#include <windows.h>

#include "platform/win32/ModulePath.h"
#include "platform/win32/Win32Messages.h"
#include "shell/CommandLine.h"
#include "shell/Startup.h"
#include "shell/win32/PendingEvents.h"
#include "shell/win32/Program.h"

// The runtime's command line has lost its leading blanks and tabs: start-up
// reads the one the process received.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    using namespace tagclean;
    ProgramValues values;
    Win32Messages messages;
    Program program(instance, values, messages);
    const StartupInputs inputs{ModuleFolder(nullptr),
                               std::string(ArgumentsAfterProgramName(::GetCommandLineA()))};
    if (!Main(values, inputs, program, messages)) return 1;
    return RunMessageLoop(program.Window());
}
