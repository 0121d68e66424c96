/*
 * Gives the name's bytes unchanged, so names differing in case get different keys.
 */
#include "platform/FileNameKey.h"

namespace tagclean {

std::string FileNameKey(std::string_view name) { return std::string(name); }

}  // namespace tagclean
