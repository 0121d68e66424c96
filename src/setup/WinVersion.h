#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Messages.h"
#include "setup/SystemInfo.h"

namespace tagclean::setup {

// Family codes.
inline constexpr std::int32_t kFamilyUnknown = 0;
inline constexpr std::int32_t kFamilyWin32s = 2;
inline constexpr std::int32_t kFamilyWindows9x = 3;
inline constexpr std::int32_t kFamilyNt4 = 4;
inline constexpr std::int32_t kFamilyNt5 = 5;
inline constexpr std::int32_t kFamilyNt6 = 6;
inline constexpr std::int32_t kFamilyLater = 7;

// The name, detail code and family of the Windows that a version record
// describes.
struct WindowsEdition {
    std::string Name;
    // None for a build of the Windows 95/98 platform that no row names.
    std::optional<std::int32_t> Detail;
    std::int32_t Family = kFamilyUnknown;
};

WindowsEdition IdentifyWindows(const VersionRecord& record);

// The four lines of the version report, separated by CRs: the name, then
// "BuildNumber: ", "PlatformId: " and "CSDVersion: " (trimmed of spaces).
std::string VersionReport(const std::string& name, const VersionRecord& record);

// The Windows version this runs on: the family code, 0 when the version
// record cannot be read (major, minor and detail then stay as they were).
// `detail` also stays as it was for an unnamed Windows 95/98 build. Unless
// `quiet`, the version report is shown with the caption "Windows Version".
std::int32_t GetWinVersion(SystemInfo& system, Messages& messages, std::int32_t& major,
                           std::int32_t& minor, std::int32_t& detail, bool quiet);

// GetWinVersion's family code, quietly.
std::int32_t WindowsFamily(SystemInfo& system);

// Family 5 with major version 5 (Windows 2000, XP).
bool IsNT5Family(SystemInfo& system);
// Family 6 with a major version above 5 (Vista, 7, 8).
bool IsNT6Family(SystemInfo& system);

}  // namespace tagclean::setup
