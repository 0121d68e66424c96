#pragma once

#include <string>
#include <utility>

#include "batch/ClashIndex.h"

namespace tagclean::testing {

// The disk as finding the clashes asks it, with every folder there and each
// path's identity from `identityOf`.
inline DiskLookups EveryFolderThere(IdentityOf identityOf) {
    return {[](const std::string&) { return true; }, std::move(identityOf)};
}

}  // namespace tagclean::testing
