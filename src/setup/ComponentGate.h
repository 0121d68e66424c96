#pragma once

// The gate at start-up that makes sure the flat-button control can be
// created: a side-by-side manifest beside the program does it; otherwise the
// control must be registered, once, by an administrator. Only without a
// manifest are the Installed marker, the administrator check, the control's
// self-registration and the marker write reached.

#include <string>

#include "platform/FileSystem.h"
#include "platform/Messages.h"
#include "platform/SystemErrors.h"
#include "setup/Clock.h"
#include "setup/ControlLoader.h"
#include "setup/ProgramFile.h"
#include "setup/Registry.h"
#include "setup/RegistryStore.h"
#include "setup/SystemInfo.h"

namespace tagclean::setup {

// What the gate needs of the system besides the registry.
struct GateSystem {
    FileSystem& Files;
    SystemInfo& System;
    SystemErrors& Errors;
    ControlLoader& Loader;
    tagclean::Messages& Messages;  // qualified: the member takes its name
};

class ComponentGate {
  public:
    ComponentGate(ProgramFile program, std::string appTitle, RegistryStore& store,
                  GateSystem system);

    // True when <program folder>\<base name>.exe.manifest exists.
    bool CheckManifest();

    // True when the control counts as registered: the Installed marker says
    // so, or its DllRegisterServer succeeded just now (for an administrator).
    // The control is loaded from the program's folder only. Every false has
    // shown its message; unless `quiet` a registration shows its success.
    bool FlatBtnRegServer(bool quiet);

    // IsAdmin; shows the privilege message when it is false.
    bool RequireAdmin(const std::string& component);

    // "FLATBTN.OCX" once FlatBtnRegServer has run; empty before.
    const std::string& RegisteredControlName() const { return controlName_; }

  private:
    bool CallRegisterServer(std::int32_t& result, SystemError& error);
    bool RegistrationFailed(std::string_view reason);
    void Show(const std::string& text, MessageIcon icon);

    ProgramFile program_;
    std::string appTitle_;
    RegistryStore& store_;
    GateSystem system_;
    std::string controlName_;
};

// Everything of the system that the gate, its store and its log reach.
struct SetupPlatform {
    FileSystem& Files;
    setup::Registry& Registry;  // qualified: the member takes its name
    setup::Clock& Clock;        // qualified: the member takes its name
    SystemInfo& System;
    SystemErrors& Errors;
    ControlLoader& Loader;
    tagclean::Messages& Messages;  // qualified: the member takes its name
};

// Step 4 of start-up, the gate put together from the system's parts: true
// when start-up may go on; on false the program is to end at once, before any
// window, having shown only the gate's own message.
bool PassComponentGate(const SetupPlatform& platform, const ProgramFile& program,
                       const std::string& appTitle);

}  // namespace tagclean::setup
