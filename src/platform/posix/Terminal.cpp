#include "platform/Terminal.h"

#include <unistd.h>

namespace tagclean {

bool StandardErrorIsTerminal() { return ::isatty(STDERR_FILENO) == 1; }

void WriteBytesAsGiven(std::FILE*) {}

// The C library writes each call whole, even on an unbuffered stream.
void BufferUntilFlushed(std::FILE*) {}

}  // namespace tagclean
