#include "platform/Terminal.h"

#include <unistd.h>

namespace tagclean {

bool StandardErrorIsTerminal() { return ::isatty(STDERR_FILENO) == 1; }

void WriteBytesAsGiven(std::FILE*) {}

}  // namespace tagclean
