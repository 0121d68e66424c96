#pragma once

#include <string>

namespace tagclean {

struct TagTexts {
    std::string Tag1;
    std::string Tag2;
};

// What a cleaning run needs of the window that started it (or of a terminal,
// or of a test): the run reaches its user only through these calls.
class CleaningHost {
  public:
    virtual ~CleaningHost() = default;
    // Enables or disables the commands that would start another run or leave.
    virtual void SetCommandsEnabled(bool enabled) = 0;
    // Shows the busy pointer, or the normal one again.
    virtual void SetBusy(bool busy) = 0;
    // The tag texts as the user last left them.
    virtual TagTexts GetTagTexts() = 0;
    // The share of the file done, 0 to 100, shown before each line is rewritten.
    virtual void ShowProgress(float percent) = 0;
    // Clears the progress and shows the application title again.
    virtual void EndProgress() = 0;
};

}  // namespace tagclean
