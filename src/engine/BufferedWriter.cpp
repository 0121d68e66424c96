#include "engine/BufferedWriter.h"

#include <cstring>

namespace tagclean {
namespace {
// Not cleared when made: a page of a few kilobytes touches only what it
// writes, not the whole buffer, on every page of a batch.
constexpr std::size_t kBufferSize = 64 * 1024;
}  // namespace

BufferedWriter::BufferedWriter(OutputFile& file)
    : file_(file), buffer_(std::make_unique_for_overwrite<char[]>(kBufferSize)) {}

bool BufferedWriter::Drain(SystemError& error) {
    const bool ok = used_ == 0 || file_.Write(buffer_.get(), used_, error);
    used_ = 0;
    return ok;
}

bool BufferedWriter::Write(std::string_view bytes, SystemError& error) {
    // The rewriter hands on a line in pieces of a few bytes: a plain copy each.
    if (used_ + bytes.size() > kBufferSize && !Drain(error)) return false;
    if (bytes.size() >= kBufferSize) return file_.Write(bytes.data(), bytes.size(), error);
    if (!bytes.empty()) std::memcpy(buffer_.get() + used_, bytes.data(), bytes.size());
    used_ += bytes.size();
    return true;
}

bool BufferedWriter::Finish(WhenDurable durable, SystemError& error) {
    return Drain(error) && SendToDisk(file_, durable, error);
}

bool SendToDisk(OutputFile& file, WhenDurable durable, SystemError& error) {
    return durable == WhenDurable::Now ? file.Flush(error) : file.StartWriteOut(error);
}

}  // namespace tagclean
