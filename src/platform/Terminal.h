#pragma once

#include <cstdio>

namespace tagclean {

// True when standard error is a terminal that a progress bar may draw on.
bool StandardErrorIsTerminal();

// Makes `stream` write every byte as it is given, before anything is written
// to it: on Windows a stream in text mode writes each LF as CR LF, which
// would make a diff's CR LF lines CR CR LF. Elsewhere there is nothing to do.
void WriteBytesAsGiven(std::FILE* stream);

}  // namespace tagclean
