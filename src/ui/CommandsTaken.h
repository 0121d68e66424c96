#pragma once

#include "ui/IconView.h"

namespace tagclean {

// The commands that would start another run or leave, greyed while a run of
// the main window works: from the object's start until they are given back,
// and given back when it goes however the run ended (an exception too).
class CommandsTaken {
  public:
    explicit CommandsTaken(IconView& view);
    ~CommandsTaken();
    CommandsTaken(const CommandsTaken&) = delete;
    CommandsTaken& operator=(const CommandsTaken&) = delete;

    // Once; later calls do nothing.
    void GiveBack();

  private:
    IconView& view_;
    bool taken_ = true;
};

}  // namespace tagclean
