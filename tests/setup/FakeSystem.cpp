/*
 * Answers the version, name and account calls from values that a test sets beforehand. Most calls
 * are logged before their outcome is decided, so a refused call shows in the log as well;
 * PrivilegeOf leaves no trace. An account query that yields a record keeps it in buffers_ and
 * hands out its address, which the caller reads through PrivilegeOf and gives back through
 * FreeBuffer.
 */
#include "setup/FakeSystem.h"

#include <algorithm>
#include <cstring>

namespace tagclean::setup::testing {
namespace {

constexpr std::uint32_t kErrorMoreData = 234;
constexpr std::uint32_t kErrorNoNetwork = 1222;
constexpr std::uint32_t kNerrUserNotFound = 2221;

}  // namespace

VersionRecord Version(std::uint32_t platformId, std::uint32_t major, std::uint32_t minor,
                      std::uint32_t build, const std::string& servicePack) {
    VersionRecord record;
    record.PlatformId = platformId;
    record.Major = major;
    record.Minor = minor;
    record.Build = build;
    // Takes at most one character less than the field holds: a longer text is cut and the last
    // place is never written.
    std::copy_n(servicePack.begin(), std::min(servicePack.size(), record.CsdVersion.size() - 1),
                record.CsdVersion.begin());
    return record;
}

bool FakeSystemInfo::ReadVersion(VersionRecord& record) {
    calls.push_back("version");
    if (!version) return false;
    record = *version;
    return true;
}

bool FakeSystemInfo::ComputerName(char* buffer, std::uint32_t& size) {
    calls.push_back("computer");
    if (!computerName) return false;
    const auto length = static_cast<std::uint32_t>(computerName->size());
    // The size counts the ending zero on the way in but not on success: "vm" needs 3 and reports
    // 2.
    if (length + 1 > size) {
        size = length + 1;
        return false;
    }
    std::memcpy(buffer, computerName->c_str(), length + 1);
    size = length;
    return true;
}

std::uint32_t FakeSystemInfo::NetworkUserName(char* buffer, std::uint32_t& length) {
    calls.push_back("user");
    if (!userName) return kErrorNoNetwork;
    const auto needed = static_cast<std::uint32_t>(userName->size() + 1);
    if (needed > length) {
        length = needed;
        return kErrorMoreData;
    }
    std::memcpy(buffer, userName->c_str(), needed);
    return kNoError;
}

std::uint32_t FakeSystemInfo::QueryAccount(const std::string& server, const std::string& user,
                                           std::uint32_t level, NetBuffer& record) {
    calls.push_back("account " + server + " " + user + " " + std::to_string(level));
    const auto account = accounts.find(user);
    if (account == accounts.end()) return kNerrUserNotFound;
    // Status and record are independent, so a script can pair a failing status with a buffer.
    // Without a privilege, the caller's record pointer stays as it was.
    if (account->second.privilege) {
        // A list keeps its elements in place while others come and go, so addresses handed out
        // earlier stay valid.
        buffers_.push_back(*account->second.privilege);
        record = &buffers_.back();
    }
    return account->second.status;
}

std::uint32_t FakeSystemInfo::PrivilegeOf(NetBuffer record) {
    return *static_cast<std::uint32_t*>(record);
}

void FakeSystemInfo::FreeBuffer(NetBuffer record) {
    calls.push_back("free");
    // Matches by address, as two records may hold the same privilege level.
    const auto held = std::find_if(buffers_.begin(), buffers_.end(),
                                   [&](const std::uint32_t& buffer) { return &buffer == record; });
    if (held == buffers_.end()) {
        ++badFrees_;
        return;
    }
    buffers_.erase(held);
}

}  // namespace tagclean::setup::testing
