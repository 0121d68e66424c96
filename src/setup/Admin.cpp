/*
 * Decides whether the current user has administrator rights, using the system queries behind
 * SystemInfo. IsAdmin checks the Windows family first, then looks up the account by the computer
 * and user names that the other two functions fetch.
 */
#include "setup/Admin.h"

#include <algorithm>
#include <vector>

#include "platform/LetterCase.h"
#include "setup/WinVersion.h"

namespace tagclean::setup {
namespace {

constexpr std::uint32_t kComputerNameBuffer = 1024;
constexpr std::uint32_t kUserNameBuffer = 255;
constexpr std::uint32_t kAccountLevel = 3;

}  // namespace

bool IsAdmin(SystemInfo& system) {
    if (WindowsFamily(system) < kFamilyNt4) return true;
    const std::string server = LocalComputerName(system);
    const std::string user = CurrentUserName(system);
    AccountRecord record(system);
    const std::uint32_t status = system.QueryAccount(server, user, kAccountLevel, record.out());
    // Tested from left to right, so the privilege is read only after a successful query that gave
    // a record.
    return status == kNerrSuccess && record && system.PrivilegeOf(record.get()) == kUserPrivAdmin;
}

std::string LocalComputerName(SystemInfo& system) {
    std::vector<char> buffer(kComputerNameBuffer, '\0');
    // Goes in as the buffer's capacity and comes back as the name's length; the clamp below keeps
    // the view inside the buffer.
    std::uint32_t size = kComputerNameBuffer;
    if (!system.ComputerName(buffer.data(), size)) return {};
    return UpperCase(std::string_view(buffer.data(), std::min(size, kComputerNameBuffer)));
}

std::string CurrentUserName(SystemInfo& system) {
    std::vector<char> buffer(kUserNameBuffer, '\0');
    std::uint32_t length = kUserNameBuffer;
    if (system.NetworkUserName(buffer.data(), length) != kNoError) return {};
    // The name ends at the first zero, not at the returned length.
    const auto end = std::find(buffer.begin(), buffer.end(), '\0');
    // No name at all, or one that fills the buffer without its zero, is none.
    if (end == buffer.begin() || end == buffer.end()) return {};
    return std::string(buffer.begin(), end);
}

}  // namespace tagclean::setup
