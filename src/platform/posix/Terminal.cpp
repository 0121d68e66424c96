#include "platform/Terminal.h"

#include <unistd.h>

namespace tagclean {

bool StandardErrorIsTerminal() { return ::isatty(STDERR_FILENO) == 1; }

void WriteBytesAsGiven(std::FILE*) {}

// The C library writes each call whole, even on an unbuffered stream.
void BufferUntilFlushed(std::FILE*) {}

// A terminal takes the bytes it is given in its own encoding.
Utf8Console::Utf8Console() = default;
Utf8Console::~Utf8Console() = default;

}  // namespace tagclean
