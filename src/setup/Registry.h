#pragma once

// The registry as the settings store reaches it: one call for each Win32
// call the store makes, translated and nothing more, so that an in-memory
// registry can stand in for it. The names differ from the Win32 ones because
// <windows.h> turns those into macros.

#include <cstdint>
#include <string>
#include <utility>

#include "setup/RegistryCodes.h"

namespace tagclean::setup {

class Registry {
  public:
    virtual ~Registry() = default;

    // RegOpenKeyExA with options 0. `key` receives the opened key, and stays
    // 0 when none was opened: ERROR_FILE_NOT_FOUND for a missing key,
    // ERROR_ACCESS_DENIED when `access` is not granted.
    virtual RegStatus OpenKey(RegKey root, const std::string& path, RegAccess access,
                              RegKey& key) = 0;

    // RegCreateKeyExA: no class, a non-volatile key, a handle that child
    // processes do not inherit and the default security; creates every
    // missing key along `path`. `key` receives the deepest key, or stays 0.
    virtual RegStatus CreateKey(RegKey root, const std::string& path, RegAccess access,
                                RegKey& key) = 0;

    // RegSetValueExA: stores `size` bytes of `data` as `kind`.
    virtual RegStatus SetValue(RegKey key, const std::string& name, RegKind kind,
                               const std::uint8_t* data, std::uint32_t size) = 0;

    // RegQueryValueExA. `size` is the buffer's length in bytes on the way in,
    // and the stored length on the way out when the answer is ERROR_SUCCESS
    // or ERROR_MORE_DATA (the buffer too small; it is left as it was); with a
    // null `buffer` only kind and length are asked for. `kind` receives the
    // stored kind with those two answers; after any other answer neither
    // `kind` nor `size` may be relied on.
    virtual RegStatus QueryValue(RegKey key, const std::string& name, RegKind& kind,
                                 std::uint8_t* buffer, std::uint32_t& size) = 0;

    // RegCloseKey.
    virtual void CloseKey(RegKey key) = 0;

    // ExpandEnvironmentStringsA: writes `source` with its %NAME% references
    // replaced into `destination` of `capacity` characters. Answers the
    // characters needed or written, the terminating zero included; 0 on failure.
    virtual std::uint32_t ExpandText(const std::string& source, char* destination,
                                     std::uint32_t capacity) = 0;
};

// Owns one key that an open or a create handed back, and closes it. Move-only.
class OpenedKey {
  public:
    explicit OpenedKey(Registry& registry) : registry_(registry) {}
    OpenedKey(OpenedKey&& other) noexcept
        : registry_(other.registry_), key_(std::exchange(other.key_, 0)) {}
    OpenedKey(const OpenedKey&) = delete;
    OpenedKey& operator=(const OpenedKey&) = delete;
    OpenedKey& operator=(OpenedKey&&) = delete;
    ~OpenedKey() {
        if (key_ != 0) registry_.CloseKey(key_);
    }

    explicit operator bool() const { return key_ != 0; }
    RegKey get() const { return key_; }
    // Where an open or a create puts the key it hands back.
    RegKey& out() { return key_; }

  private:
    Registry& registry_;
    RegKey key_ = 0;
};

}  // namespace tagclean::setup
