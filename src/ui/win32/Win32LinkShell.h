#pragma once

#include "ui/LinkLauncher.h"

namespace tagclean {

// The Windows shell's own launcher: ShellExecuteW, given the texts' UTF-16.
class Win32LinkShell final : public LinkShell {
  public:
    std::int32_t Open(WindowHandle owner, const std::string& target,
                      const std::string& workingFolder) override;
};

}  // namespace tagclean
