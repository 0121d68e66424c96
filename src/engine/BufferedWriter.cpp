#include "engine/BufferedWriter.h"

#include <cstring>

namespace tagclean {
// Not cleared when made: a page of a few kilobytes touches only what it
// writes, not the whole buffer, on every page of a batch.
BufferedWriter::BufferedWriter(OutputFile& file)
    : file_(file), buffer_(std::make_unique_for_overwrite<char[]>(kBufferSize)) {}

bool BufferedWriter::Drain(SystemError& error) {
    const bool ok = used_ == 0 || file_.Write(buffer_.get(), used_, error);
    used_ = 0;
    return ok;
}

bool BufferedWriter::WriteAfterDraining(std::string_view bytes, SystemError& error) {
    if (!Drain(error)) return false;
    if (bytes.size() >= kBufferSize) return file_.Write(bytes.data(), bytes.size(), error);
    std::memcpy(buffer_.get(), bytes.data(), bytes.size());
    used_ = bytes.size();
    return true;
}

bool BufferedWriter::Finish(SystemError& error) { return Drain(error); }

}  // namespace tagclean
