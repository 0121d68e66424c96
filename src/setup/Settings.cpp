/*
 * Stores and fetches text settings under a per-application registry path. The machine and user
 * variants differ just in the root they pass to SaveSetting and GetSetting, which do the shared
 * work. Writes go to the store as REG_SZ; reads come back as a RegData that SettingText flattens
 * to one string. The Installed marker takes the same route as an ordinary machine setting. Nothing
 * is kept here between calls, so state stays with the caller's store.
 */
#include "setup/Settings.h"

#include "setup/CBoolean.h"

namespace tagclean::setup {
namespace {

constexpr const char* kInstalledSection = "Installed";

bool SaveSetting(RegistryStore& store, RegKey root, const std::string& appName,
                 const std::string& section, const std::string& name, const std::string& text) {
    return store.SaveRegValue(root, SettingsKeyPath(appName), section, name, kRegSz, text);
}

std::string GetSetting(RegistryStore& store, RegKey root, const std::string& appName,
                       const std::string& section, const std::string& name,
                       const std::string& fallback) {
    // Requests REG_SZ. The store may overwrite this local with the stored kind, which is then
    // dropped because SettingText goes by the variant's alternative.
    RegKind kind = kRegSz;
    return SettingText(
        store.GetRegValue(root, SettingsKeyPath(appName), section, name, kind, fallback));
}

// std::visit needs a fitting overload for every alternative of RegData, so a new alternative
// without one fails to compile.
struct SettingTextOf {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(std::int32_t number) const { return std::to_string(number); }
    std::string operator()(const RegBytes& bytes) const {
        // Copies byte for byte, zeros included, so the text can hold embedded or trailing zeros.
        return std::string(bytes.begin(), bytes.end());
    }
    std::string operator()(const RegTexts&) const { return {}; }
};

}  // namespace

std::string SettingsKeyPath(const std::string& appName) {
    return "Software\\VB and VBA Program Settings\\" + appName;
}

bool SaveMachineSetting(RegistryStore& store, const std::string& appName,
                        const std::string& section, const std::string& name,
                        const std::string& text) {
    return SaveSetting(store, kHkeyLocalMachine, appName, section, name, text);
}

bool SaveUserSetting(RegistryStore& store, const std::string& appName, const std::string& section,
                     const std::string& name, const std::string& text) {
    return SaveSetting(store, kHkeyCurrentUser, appName, section, name, text);
}

std::string GetMachineSetting(RegistryStore& store, const std::string& appName,
                              const std::string& section, const std::string& name,
                              const std::string& fallback) {
    return GetSetting(store, kHkeyLocalMachine, appName, section, name, fallback);
}

std::string GetUserSetting(RegistryStore& store, const std::string& appName,
                           const std::string& section, const std::string& name,
                           const std::string& fallback) {
    return GetSetting(store, kHkeyCurrentUser, appName, section, name, fallback);
}

std::string SettingText(const RegData& value) { return std::visit(SettingTextOf{}, value); }

bool IsInstalled(RegistryStore& store, const std::string& appName, const std::string& component) {
    // A missing marker reaches CBoolean as the empty text.
    return CBoolean(GetMachineSetting(store, appName, kInstalledSection, component, ""));
}

// Writes under HKEY_LOCAL_MACHINE, which normally takes administrator rights.
void SetInstalled(RegistryStore& store, const std::string& appName, const std::string& component) {
    SaveMachineSetting(store, appName, kInstalledSection, component, "1");
}

}  // namespace tagclean::setup
