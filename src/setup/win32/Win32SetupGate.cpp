/*
 * Supplies the shared component gate with the Windows versions of its services, built as locals
 * for a single call, and hands back its answer unchanged.
 */
#include "setup/win32/Win32SetupGate.h"

#include "platform/PathNames.h"
#include "platform/win32/ModulePath.h"
#include "platform/win32/Win32SystemErrors.h"
#include "setup/ComponentGate.h"
#include "setup/win32/Win32Clock.h"
#include "setup/win32/Win32ControlLoader.h"
#include "setup/win32/Win32Registry.h"
#include "setup/win32/Win32SystemInfo.h"

namespace tagclean::setup {

bool PassWin32ComponentGate(const std::string& appPath, const std::string& appTitle,
                            Messages& messages) {
    Win32Registry registry;
    Win32Clock clock;
    Win32SystemInfo system;
    Win32SystemErrors errors;
    Win32ControlLoader loader;
    // The program's own file name comes from the module path, while its folder is the caller's
    // `appPath`.
    const ProgramFile program{appPath, ProgramBaseName(ModulePath(nullptr))};
    return PassComponentGate(
        {SystemFileSystem(), registry, clock, system, errors, loader, messages}, program, appTitle);
}

}  // namespace tagclean::setup
