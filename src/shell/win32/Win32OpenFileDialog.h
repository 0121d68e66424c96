#pragma once

#include "shell/FileDialog.h"

namespace tagclean {

// The record handed to GetOpenFileNameA as it stands.
class Win32OpenFileDialog final : public OpenFileDialogRunner {
  public:
    bool Run(OpenFileRecord& record) override;
};

}  // namespace tagclean
