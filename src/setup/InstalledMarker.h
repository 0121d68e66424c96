#pragma once

// The "Installed" marker that a successful registration leaves in the
// registry, under HKEY_LOCAL_MACHINE in the key
//   Software\VB and VBA Program Settings\<application>\Installed
// as the value <component> = REG_SZ "1". Installers of the control may rely
// on this place and form.

#include <string>

#include "setup/RegistryStore.h"

namespace tagclean::setup {

// True when the marker reads as true (CBoolean): "1", "yes", a number not 0 ...
bool IsInstalled(RegistryStore& store, const std::string& appName, const std::string& component);

// Writes the marker. A failed write is only recorded in the error log.
void SetInstalled(RegistryStore& store, const std::string& appName, const std::string& component);

}  // namespace tagclean::setup
