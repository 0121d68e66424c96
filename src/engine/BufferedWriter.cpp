#include "engine/BufferedWriter.h"

namespace tagclean {
namespace {
constexpr std::size_t kBufferSize = 64 * 1024;
}

BufferedWriter::BufferedWriter(OutputFile& file) : file_(file) { buffer_.reserve(kBufferSize); }

bool BufferedWriter::Drain(SystemError& error) {
    const bool ok = buffer_.empty() || file_.Write(buffer_.data(), buffer_.size(), error);
    buffer_.clear();
    return ok;
}

bool BufferedWriter::Write(std::string_view bytes, SystemError& error) {
    if (buffer_.size() + bytes.size() > kBufferSize && !Drain(error)) return false;
    if (bytes.size() >= kBufferSize) return file_.Write(bytes.data(), bytes.size(), error);
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
    return true;
}

bool BufferedWriter::Finish(WhenDurable durable, SystemError& error) {
    return Drain(error) && SendToDisk(file_, durable, error);
}

bool SendToDisk(OutputFile& file, WhenDurable durable, SystemError& error) {
    return durable == WhenDurable::Now ? file.Flush(error) : file.StartWriteOut(error);
}

}  // namespace tagclean
