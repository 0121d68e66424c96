#pragma once

#include <string>

#include "support/FaultyFileSystem.h"

namespace tagclean::testing {

// A volume without hard links, so that backups are made by copying; any
// other call may still be made to fail as FaultyFileSystem does.
class NoHardLinks final : public FaultyFileSystem {
  public:
    using FaultyFileSystem::FaultyFileSystem;
    bool HardLink(const std::string&, const std::string&, WhenDurable,
                  SystemError& error) override {
        error = {1, "Operation not permitted"};
        return false;
    }
};

}  // namespace tagclean::testing
