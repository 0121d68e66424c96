#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

#include "platform/FileSystem.h"

namespace tagclean {

// Collects small writes into large ones. Nothing reaches the file before
// Finish or a full buffer. After a failed write what was buffered is
// dropped: the caller gives up on the file.
class BufferedWriter {
  public:
    explicit BufferedWriter(OutputFile& file);

    // The rewriter hands a line on in pieces of a few bytes: one that fits
    // is copied here, in line.
    bool Write(std::string_view bytes, SystemError& error) {
        if (used_ + bytes.size() > kBufferSize) return WriteAfterDraining(bytes, error);
        if (!bytes.empty()) std::memcpy(buffer_.get() + used_, bytes.data(), bytes.size());
        used_ += bytes.size();
        return true;
    }
    // Writes what is buffered. Whoever owns the file sends it to the disk.
    bool Finish(SystemError& error);

  private:
    static constexpr std::size_t kBufferSize = 64 * 1024;

    bool WriteAfterDraining(std::string_view bytes, SystemError& error);
    bool Drain(SystemError& error);

    OutputFile& file_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
};

}  // namespace tagclean
