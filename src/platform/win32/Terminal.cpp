#include "platform/Terminal.h"

#include <io.h>

#include <cstdio>

namespace tagclean {

bool StandardErrorIsTerminal() { return ::_isatty(::_fileno(stderr)) != 0; }

}  // namespace tagclean
