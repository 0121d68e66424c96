/*
 * Takes the temporary folder from TMPDIR, or "/tmp" when unset or empty.
 */
#include "platform/TemporaryFolder.h"

#include <cstdlib>

namespace tagclean {

std::string TemporaryFolder() {
    const char* const folder = std::getenv("TMPDIR");
    return folder != nullptr && *folder != '\0' ? folder : "/tmp";
}

}  // namespace tagclean
