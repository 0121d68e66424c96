#pragma once

#include "shell/LongFileName.h"

namespace tagclean {

// GetFullPathNameW, then GetLongPathNameW (any name, any length): the same answers as the shell's
// parse of a name into its path, and a relative name becomes absolute.
class Win32LongNames final : public LongNames {
  public:
    bool FullLongName(const std::string& name, std::string& longName, SystemError& error) override;
};

}  // namespace tagclean
