#pragma once

#include <string>

#include "setup/SystemInfo.h"

namespace tagclean::setup {

// Whether the current user may register the control. Outside the NT line
// (and when the version cannot be read) everyone may. On the NT line the
// local account database decides: true only for the administrator privilege
// level; a failed query, a guest or an ordinary user is false. A buffer the
// query hands back is always freed.
bool IsAdmin(SystemInfo& system);

// The computer's name with every letter in upper case, or the empty text.
std::string LocalComputerName(SystemInfo& system);

// The current user's name as the network provider gives it, or the empty text.
std::string CurrentUserName(SystemInfo& system);

}  // namespace tagclean::setup
