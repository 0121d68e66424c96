#pragma once

// The version, computer-name, user-name and account calls that the
// administrator check makes, each translated and nothing more, so that a
// fake can stand in for them. The names differ from the Win32 ones because
// <windows.h> turns those into macros.

#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace tagclean::setup {

// What GetVersionExA fills into an OSVERSIONINFOA.
struct VersionRecord {
    std::uint32_t Major = 0;
    std::uint32_t Minor = 0;
    // On the Windows 95/98 platform its high 16 bits repeat the version.
    std::uint32_t Build = 0;
    std::uint32_t PlatformId = 0;
    // The service-pack text, up to its terminating zero.
    std::array<char, 128> CsdVersion{};
};

inline constexpr std::uint32_t kVerPlatformWin32s = 0;
inline constexpr std::uint32_t kVerPlatformWin32Windows = 1;
inline constexpr std::uint32_t kVerPlatformWin32Nt = 2;

// The privilege levels of a USER_INFO_3 record (usri3_priv).
inline constexpr std::uint32_t kUserPrivGuest = 0;
inline constexpr std::uint32_t kUserPrivUser = 1;
inline constexpr std::uint32_t kUserPrivAdmin = 2;

inline constexpr std::uint32_t kNerrSuccess = 0;
inline constexpr std::uint32_t kNoError = 0;

// A buffer that the account database allocated; null is none.
using NetBuffer = void*;

class SystemInfo {
  public:
    virtual ~SystemInfo() = default;

    // GetVersionExA with the record's size field at 148; false when it fails.
    virtual bool ReadVersion(VersionRecord& record) = 0;

    // GetComputerNameA into `buffer` of `size` characters. On success `size`
    // comes back as the name's length, without its terminating zero.
    virtual bool ComputerName(char* buffer, std::uint32_t& size) = 0;

    // WNetGetUserA for the current user into `buffer` of `length`
    // characters; NO_ERROR (0) on success, with the name ended by a zero.
    virtual std::uint32_t NetworkUserName(char* buffer, std::uint32_t& length) = 0;

    // NetUserGetInfo of `user` on `server` at `level`. The names are ANSI
    // texts; the call takes them in UTF-16. `record` receives the buffer the
    // call handed back, also when it failed, or stays null.
    virtual std::uint32_t QueryAccount(const std::string& server, const std::string& user,
                                       std::uint32_t level, NetBuffer& record) = 0;

    // usri3_priv of a USER_INFO_3 record that QueryAccount handed back.
    virtual std::uint32_t PrivilegeOf(NetBuffer record) = 0;

    // NetApiBufferFree.
    virtual void FreeBuffer(NetBuffer record) = 0;
};

// Owns one buffer of the account database and frees it. Move-only.
class AccountRecord {
  public:
    explicit AccountRecord(SystemInfo& system) : system_(system) {}
    AccountRecord(AccountRecord&& other) noexcept
        : system_(other.system_), record_(std::exchange(other.record_, nullptr)) {}
    AccountRecord(const AccountRecord&) = delete;
    AccountRecord& operator=(const AccountRecord&) = delete;
    AccountRecord& operator=(AccountRecord&&) = delete;
    ~AccountRecord() {
        if (record_ != nullptr) system_.FreeBuffer(record_);
    }

    explicit operator bool() const { return record_ != nullptr; }
    NetBuffer get() const { return record_; }
    // Where the query puts the buffer it hands back.
    NetBuffer& out() { return record_; }

  private:
    SystemInfo& system_;
    NetBuffer record_ = nullptr;
};

}  // namespace tagclean::setup
