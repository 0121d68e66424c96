/*
 * Reads and writes the per-component marker through the machine settings, both under the same
 * section name.
 */
#include "setup/InstalledMarker.h"

#include "setup/CBoolean.h"
#include "setup/Settings.h"

namespace tagclean::setup {
namespace {

constexpr const char* kSection = "Installed";

}  // namespace

bool IsInstalled(RegistryStore& store, const std::string& appName, const std::string& component) {
    // The default passed for a missing marker is the empty text, which CBoolean takes as false.
    return CBoolean(GetMachineSetting(store, appName, kSection, component, ""));
}

void SetInstalled(RegistryStore& store, const std::string& appName, const std::string& component) {
    SaveMachineSetting(store, appName, kSection, component, "1");
}

}  // namespace tagclean::setup
