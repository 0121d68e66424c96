#pragma once

#include <cstdio>

namespace tagclean {

// True when standard error is a terminal that a progress bar may draw on.
bool StandardErrorIsTerminal();

// Makes `stream` write every byte as it is given, before anything is written
// to it: on Windows a stream in text mode writes each LF as CR LF, which
// would make a diff's CR LF lines CR CR LF. Elsewhere there is nothing to do.
void WriteBytesAsGiven(std::FILE* stream);

// Makes `stream` keep what is written to it until it is flushed (or its
// buffer fills), so that a line or a page's report reaches the system in one
// write: on Windows the C runtime writes an unbuffered stream, as it makes
// standard error and any stream on a character device, one byte per system
// call. Call it before anything is written to `stream`, and flush the stream
// where a reader must see what was written. Elsewhere there is nothing to do.
void BufferUntilFlushed(std::FILE* stream);

// While it lives, a console that the program writes to shows the bytes it is
// given as UTF-8, which names are inside: on Windows a console reads them in
// its own output code page, and shows any other name's letters as others.
// The console's code page comes back when it ends, or when the program is
// stopped with Ctrl+C, since the console outlives it; what standard output
// and error keep is written out before. Files and pipes take the bytes as
// they are. Elsewhere there is nothing to do.
class Utf8Console {
  public:
    Utf8Console();
    ~Utf8Console();
    Utf8Console(const Utf8Console&) = delete;
    Utf8Console& operator=(const Utf8Console&) = delete;
};

}  // namespace tagclean
