#pragma once

// Step 4 of start-up, put together from the system's parts: the manifest
// test first; only without a manifest the Installed marker, the
// administrator check, the control's self-registration and the marker write.

#include <string>

#include "platform/FileSystem.h"
#include "platform/Messages.h"
#include "setup/Clock.h"
#include "setup/ControlLoader.h"
#include "setup/ProgramFile.h"
#include "setup/Registry.h"
#include "setup/SystemErrors.h"
#include "setup/SystemInfo.h"

namespace tagclean::setup {

// Everything of the system that the gate, its store and its log reach.
struct SetupPlatform {
    FileSystem& files;
    Registry& registry;
    Clock& clock;
    SystemInfo& system;
    SystemErrors& errors;
    ControlLoader& loader;
    Messages& messages;
};

// True when start-up may go on; on false the program is to end at once,
// before any window, having shown only the gate's own message.
bool PassComponentGate(const SetupPlatform& platform, const ProgramFile& program,
                       const std::string& appTitle);

}  // namespace tagclean::setup
