#include "setup/ComponentGate.h"

#include "flatbtn/ControlFile.h"
#include "flatbtn/ServerRegistration.h"
#include "platform/GivenName.h"
#include "platform/PathNames.h"
#include "setup/Admin.h"
#include "setup/ErrorLogFile.h"
#include "setup/GateTexts.h"
#include "setup/Settings.h"

namespace tagclean::setup {

using flatbtn::kSelfRegClassError;
using flatbtn::kSelfRegOk;
using flatbtn::kSelfRegTypeLibError;

ComponentGate::ComponentGate(ProgramFile program, std::string appTitle, RegistryStore& store,
                             GateSystem system)
    : program_(std::move(program)),
      appTitle_(std::move(appTitle)),
      store_(store),
      system_(system) {}

bool ComponentGate::CheckManifest() {
    const std::string manifest =
        WithBackslash(program_.Folder) + program_.BaseName + ".exe.manifest";
    return GivenFileExists(system_.Files, manifest);
}

bool ComponentGate::FlatBtnRegServer(bool quiet) {
    controlName_ = flatbtn::kFlatButtonFile;
    if (IsInstalled(store_, appTitle_, controlName_)) return true;
    if (!RequireAdmin(controlName_)) return false;

    std::int32_t result = kSelfRegOk;
    SystemError error;
    if (!CallRegisterServer(result, error)) return RegistrationFailed(LoadFailedReason(error));
    if (result == kSelfRegTypeLibError) return RegistrationFailed(kTypeLibReason);
    if (result == kSelfRegClassError) return RegistrationFailed(kClassReason);
    if (result < 0) {
        const auto code = static_cast<std::uint32_t>(result);
        return RegistrationFailed(
            FailedResultReason(result, SystemErrorText(system_.Errors, code)));
    }
    // Other success results register the control without the marker.
    if (result == kSelfRegOk) SetInstalled(store_, appTitle_, controlName_);
    if (!quiet) Show(RegisteredText(controlName_), MessageIcon::Information);
    return true;
}

bool ComponentGate::RequireAdmin(const std::string& component) {
    const bool admin = IsAdmin(system_.System);
    if (!admin) Show(AdminRequiredText(component), MessageIcon::Error);
    return admin;
}

bool ComponentGate::CallRegisterServer(std::int32_t& result, SystemError& error) {
    const std::unique_ptr<ControlLibrary> control =
        system_.Loader.Load(WithBackslash(program_.Folder) + controlName_, error);
    return control && control->RegisterServer(result, error);
}

bool ComponentGate::RegistrationFailed(std::string_view reason) {
    Show(RegistrationFailedText(controlName_, reason), MessageIcon::Error);
    return false;
}

void ComponentGate::Show(const std::string& text, MessageIcon icon) {
    system_.Messages.ShowMessage(text, icon, MessageButtons::Ok, appTitle_);
}

bool PassComponentGate(const SetupPlatform& platform, const ProgramFile& program,
                       const std::string& appTitle) {
    ErrorLogFile log(platform.Files, platform.Clock, appTitle, program);
    RegistryStore store(platform.Registry, log);
    ComponentGate gate(
        program, appTitle, store,
        {platform.Files, platform.System, platform.Errors, platform.Loader, platform.Messages});
    return gate.CheckManifest() || gate.FlatBtnRegServer(true);
}

}  // namespace tagclean::setup
