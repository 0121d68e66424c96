#pragma once

#include <string>
#include <string_view>

#include "platform/FileSystem.h"
#include "platform/Messages.h"

namespace tagclean {

// Appends `chunk` to `out` with a CR inserted before every LF that does not
// directly follow a CR. `previousWasCr` tells whether the byte before the chunk
// was a CR (false before the first chunk of a file) and is updated for the next.
void NormaliseChunk(std::string_view chunk, bool& previousWasCr, std::string& out);

// Rewrites the file at `source` with CR LF line ends, through `temporary`.
// The first call on a file keeps the original as `source` + ".bak"; an
// existing backup is never replaced. At every instant the source path holds
// either the old bytes or the whole new ones.
//
// Returns false without a message when the source is no normal file. A
// read-only source and a UTF-16 file are refused, untouched, with a message;
// any other failure shows "Error N: description". On every failure the
// source is whole and nothing is left at `temporary`.
bool NormaliseLineEnds(const std::string& source, const std::string& temporary, FileSystem& files,
                       Messages& messages);

}  // namespace tagclean
