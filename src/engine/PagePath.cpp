#include "engine/PagePath.h"

namespace tagclean {

bool LeadsNowhere(FileSystem& files, const std::string& named) {
    std::string resolved;
    SystemError ignored;  // Only whether it leads anywhere counts.
    // SameFile sees the name itself, a link not followed.
    return files.SameFile(named, named) && !files.ResolveLinks(named, resolved, ignored);
}

}  // namespace tagclean
