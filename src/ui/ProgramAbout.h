#pragma once

#include "ui/AboutText.h"

namespace tagclean {

// What tagclean.exe's About window tells: the application title, the
// program's version, its copyright years and its maker.
AboutFacts ProgramAboutFacts();

}  // namespace tagclean
