#include "setup/WinVersion.h"

#include <algorithm>
#include <cstdio>

namespace tagclean::setup {
namespace {

// The Windows 95 builds by the low 16 bits of the build number; the high 16
// bits repeat the major and minor version on that platform.
struct Windows95Build {
    std::uint32_t Build;
    const char* Name;
    std::int32_t Detail;
};
constexpr Windows95Build kWindows95Builds[] = {
    {950, "Windows 95", 2},          {951, "Windows 95 OSR 1", 3},    {1111, "Windows 95 OSR 2", 4},
    {1212, "Windows 95 OSR 2.1", 5}, {1214, "Windows 95 OSR 2.5", 6},
};

WindowsEdition Windows9x(const VersionRecord& record) {
    if (record.Minor >= 10) return {"Windows 98", 7, kFamilyWindows9x};
    const std::uint32_t build = record.Build & 0xFFFF;
    for (const Windows95Build& row : kWindows95Builds) {
        if (row.Build == build) return {row.Name, row.Detail, kFamilyWindows9x};
    }
    return {"", std::nullopt, kFamilyUnknown};
}

// "Windows 10.00.900": the minor version in at least two digits.
WindowsEdition LaterWindows(const VersionRecord& record) {
    char minor[16];
    std::snprintf(minor, sizeof minor, "%02u", static_cast<unsigned>(record.Minor));
    return {"Windows " + std::to_string(record.Major) + "." + minor + "." +
                std::to_string(record.Build),
            15, kFamilyLater};
}

WindowsEdition WindowsNt(const VersionRecord& record) {
    if (record.Major <= 4) return {"Windows NT", 9, kFamilyNt4};
    if (record.Major == 5) {
        if (record.Minor == 0) return {"Windows 2000", 10, kFamilyNt5};
        return {"Windows XP", 11, kFamilyNt5};
    }
    if (record.Major == 6) {
        if (record.Minor == 0) return {"Windows Vista", 12, kFamilyNt6};
        if (record.Minor == 1) return {"Windows 7", 13, kFamilyNt6};
        return {"Windows 8", 14, kFamilyNt6};
    }
    return LaterWindows(record);
}

std::string Trimmed(std::string text) {
    const std::size_t first = text.find_first_not_of(' ');
    // Text that is empty or all spaces ends here; substr would throw on a start of npos.
    if (first == std::string::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// Fills the caller's record as well, since callers need the raw major and minor beside the
// edition.
std::optional<WindowsEdition> ReadEdition(SystemInfo& system, VersionRecord& record) {
    if (!system.ReadVersion(record)) return std::nullopt;
    return IdentifyWindows(record);
}

}  // namespace

WindowsEdition IdentifyWindows(const VersionRecord& record) {
    switch (record.PlatformId) {
        case kVerPlatformWin32s:
            return {"Windows 3." + std::to_string(record.Minor), 1, kFamilyWin32s};
        case kVerPlatformWin32Windows:
            return Windows9x(record);
        case kVerPlatformWin32Nt:
            return WindowsNt(record);
        default:
            return LaterWindows(record);
    }
}

std::string VersionReport(const std::string& name, const VersionRecord& record) {
    const auto& csd = record.CsdVersion;
    const std::string servicePack(csd.begin(), std::find(csd.begin(), csd.end(), '\0'));
    return name + "\rBuildNumber: " + std::to_string(record.Build) +
           "\rPlatformId: " + std::to_string(record.PlatformId) +
           "\rCSDVersion: " + Trimmed(servicePack);
}

std::int32_t GetWinVersion(SystemInfo& system, Messages& messages, std::int32_t& major,
                           std::int32_t& minor, std::int32_t& detail, bool quiet) {
    VersionRecord record;
    const std::optional<WindowsEdition> edition = ReadEdition(system, record);
    if (!edition) return kFamilyUnknown;
    if (edition->Detail) detail = *edition->Detail;
    major = static_cast<std::int32_t>(record.Major);
    minor = static_cast<std::int32_t>(record.Minor);
    if (!quiet) {
        messages.ShowMessage(VersionReport(edition->Name, record), MessageIcon::Information,
                             MessageButtons::Ok, "Windows Version");
    }
    return edition->Family;
}

std::int32_t WindowsFamily(SystemInfo& system) {
    VersionRecord record;
    const std::optional<WindowsEdition> edition = ReadEdition(system, record);
    return edition ? edition->Family : kFamilyUnknown;
}

bool IsNT5Family(SystemInfo& system) {
    VersionRecord record;
    const std::optional<WindowsEdition> edition = ReadEdition(system, record);
    return edition && edition->Family == kFamilyNt5 && record.Major == 5;
}

bool IsNT6Family(SystemInfo& system) {
    VersionRecord record;
    const std::optional<WindowsEdition> edition = ReadEdition(system, record);
    return edition && edition->Family == kFamilyNt6 && record.Major > 5;
}

}  // namespace tagclean::setup
