#pragma once

#include <list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "setup/SystemInfo.h"

namespace tagclean::setup::testing {

// The version, name and account calls as a script. Each call is logged:
// "version", "computer", "user", "account <server> <user> <level>", "free".
class FakeSystemInfo final : public SystemInfo {
  public:
    // What NetUserGetInfo answers for one user name.
    struct Account {
        std::uint32_t status = kNerrSuccess;
        // The privilege level of the record handed back; none hands back no buffer.
        std::optional<std::uint32_t> privilege;
    };

    // Nothing: GetVersionExA fails.
    std::optional<VersionRecord> version;
    // Nothing: the call fails.
    std::optional<std::string> computerName = "vm";
    std::optional<std::string> userName = "root";
    // A user not listed is unknown to the account database (NERR_UserNotFound).
    std::map<std::string, Account> accounts;
    std::vector<std::string> calls;

    // Buffers handed back and not freed yet.
    std::size_t BuffersHeld() const { return buffers_.size(); }
    // Frees of a buffer that was not handed back.
    int BadFrees() const { return badFrees_; }

    bool ReadVersion(VersionRecord& record) override;
    bool ComputerName(char* buffer, std::uint32_t& size) override;
    std::uint32_t NetworkUserName(char* buffer, std::uint32_t& length) override;
    std::uint32_t QueryAccount(const std::string& server, const std::string& user,
                               std::uint32_t level, NetBuffer& record) override;
    std::uint32_t PrivilegeOf(NetBuffer record) override;
    void FreeBuffer(NetBuffer record) override;

  private:
    std::list<std::uint32_t> buffers_;
    int badFrees_ = 0;
};

// A version record of the given numbers, service-pack text included.
VersionRecord Version(std::uint32_t platformId, std::uint32_t major, std::uint32_t minor,
                      std::uint32_t build, const std::string& servicePack = "");

}  // namespace tagclean::setup::testing
