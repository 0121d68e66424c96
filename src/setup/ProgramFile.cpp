/*
 * Appends a backslash to a folder path lacking one, even an empty path.
 */
#include "setup/ProgramFile.h"

namespace tagclean::setup {

std::string WithBackslash(std::string folder) {
    if (folder.empty() || folder.back() != '\\') folder += '\\';
    return folder;
}

}  // namespace tagclean::setup
