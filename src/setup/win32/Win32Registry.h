#pragma once

#include "setup/Registry.h"

namespace tagclean::setup {

// The registry calls of the settings store, made as they are asked for: the
// keys and statuses go back and forth unchanged.
class Win32Registry final : public Registry {
  public:
    RegStatus OpenKey(RegKey root, const std::string& path, RegAccess access, RegKey& key) override;
    RegStatus CreateKey(RegKey root, const std::string& path, RegAccess access,
                        RegKey& key) override;
    RegStatus SetValue(RegKey key, const std::string& name, RegKind kind, const std::uint8_t* data,
                       std::uint32_t size) override;
    RegStatus QueryValue(RegKey key, const std::string& name, RegKind& kind, std::uint8_t* buffer,
                         std::uint32_t& size) override;
    void CloseKey(RegKey key) override;
    std::uint32_t ExpandText(const std::string& source, char* destination,
                             std::uint32_t capacity) override;
};

}  // namespace tagclean::setup
