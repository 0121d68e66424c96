#pragma once

// Text settings in the per-application settings area of the registry:
// root\Software\VB and VBA Program Settings\<application>\<section>, one
// named REG_SZ value per setting, machine-wide or for the current user.

#include <string>

#include "setup/RegistryStore.h"

namespace tagclean::setup {

// "Software\VB and VBA Program Settings\" + the application's name.
std::string SettingsKeyPath(const std::string& appName);

// Answers SaveRegValue's result.
bool SaveMachineSetting(RegistryStore& store, const std::string& appName,
                        const std::string& section, const std::string& name,
                        const std::string& text);
bool SaveUserSetting(RegistryStore& store, const std::string& appName, const std::string& section,
                     const std::string& name, const std::string& text);

// The setting as text: a number in decimal, a text unchanged, empty as the
// empty text. `fallback` where nothing is stored.
std::string GetMachineSetting(RegistryStore& store, const std::string& appName,
                              const std::string& section, const std::string& name,
                              const std::string& fallback);
std::string GetUserSetting(RegistryStore& store, const std::string& appName,
                           const std::string& section, const std::string& name,
                           const std::string& fallback);

// A value read for a text setting, as text. A byte string stored where a
// text was expected gives its bytes; a list of texts has no one text and
// gives the empty text.
std::string SettingText(const RegData& value);

// The "Installed" marker that a successful registration leaves in the
// registry, under HKEY_LOCAL_MACHINE in the key
//   Software\VB and VBA Program Settings\<application>\Installed
// as the value <component> = REG_SZ "1". Installers of the control may rely
// on this place and form.

// True when the marker reads as true (CBoolean): "1", "yes", a number not 0 ...
bool IsInstalled(RegistryStore& store, const std::string& appName, const std::string& component);

// Writes the marker. A failed write is only recorded in the error log.
void SetInstalled(RegistryStore& store, const std::string& appName, const std::string& component);

}  // namespace tagclean::setup
