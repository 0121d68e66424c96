#include "platform/Terminal.h"

#include <fcntl.h>
#include <io.h>

namespace tagclean {

bool StandardErrorIsTerminal() { return ::_isatty(::_fileno(stderr)) != 0; }

void WriteBytesAsGiven(std::FILE* stream) { ::_setmode(::_fileno(stream), _O_BINARY); }

}  // namespace tagclean
