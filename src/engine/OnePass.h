#pragma once

#include <cstdint>

#include "engine/EngineState.h"
#include "engine/ProgressObserver.h"
#include "engine/StrippedValueSink.h"
#include "platform/FileSystem.h"

namespace tagclean {

// Cleans `input` into `output` in one read: line ends are normalised as the
// bytes stream in, and each line is rewritten by `state` and written with CR
// LF. Sending the output to the disk is its owner's (StagedFile::Close).
// `progress` is told the bytes of `inputSize` read, when it asks for them.
//
// When `stripped` is given, it is told of every value whose folder path goes.
//
// On failure returns false with `error` from the file that failed; the output
// then holds a part of the cleaned bytes.
bool RewriteInOnePass(InputFile& input, std::uint64_t inputSize, OutputFile& output,
                      EngineState& state, ProgressObserver& progress, SystemError& error,
                      StrippedValueSink* stripped = nullptr);

}  // namespace tagclean
