#pragma once

#include <string>

#include "platform/FileSystem.h"
#include "platform/Messages.h"
#include "platform/SystemError.h"

namespace tagclean {

// Turns a name into the full path of its long form (no 8.3 parts). A name
// relative to the current folder becomes absolute.
class LongNames {
  public:
    virtual ~LongNames() = default;
    // On failure returns false, fills `error` and leaves `longName` alone.
    virtual bool FullLongName(const std::string& name, std::string& longName,
                              SystemError& error) = 0;
};

struct LongFileNameContext {
    LongNames& Names;
    FileSystem& Files;
    tagclean::Messages& Messages;  // qualified: the member takes its name
    const std::string& Caption;
};

// True when `name` is an existing file or folder; `name` then holds its full
// long path. On false `name` is unchanged and, unless `silent`, the reason was
// shown: the name, a blank line and "File not found." or the system's text.
bool GetLongFileName(std::string& name, bool silent, const LongFileNameContext& context);

}  // namespace tagclean
