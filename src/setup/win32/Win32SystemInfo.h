#pragma once

#include "setup/SystemInfo.h"

namespace tagclean::setup {

// The version, computer-name, user-name and account calls, made as they are
// asked for.
class Win32SystemInfo final : public SystemInfo {
  public:
    bool ReadVersion(VersionRecord& record) override;
    bool ComputerName(char* buffer, std::uint32_t& size) override;
    std::uint32_t NetworkUserName(char* buffer, std::uint32_t& length) override;
    std::uint32_t QueryAccount(const std::string& server, const std::string& user,
                               std::uint32_t level, NetBuffer& record) override;
    std::uint32_t PrivilegeOf(NetBuffer record) override;
    void FreeBuffer(NetBuffer record) override;
};

}  // namespace tagclean::setup
