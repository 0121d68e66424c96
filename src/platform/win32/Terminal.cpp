#include "platform/Terminal.h"

#include <fcntl.h>
#include <io.h>

namespace tagclean {

bool StandardErrorIsTerminal() { return ::_isatty(::_fileno(stderr)) != 0; }

void WriteBytesAsGiven(std::FILE* stream) {
    // What is kept was written as text, and must be written out as text.
    std::fflush(stream);
    ::_setmode(::_fileno(stream), _O_BINARY);
}

void BufferUntilFlushed(std::FILE* stream) {
    constexpr std::size_t kBufferSize = 64 * 1024;
    std::setvbuf(stream, nullptr, _IOFBF, kBufferSize);
}

}  // namespace tagclean
