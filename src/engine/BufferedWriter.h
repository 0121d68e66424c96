#pragma once

#include <string_view>
#include <vector>

#include "platform/FileSystem.h"

namespace tagclean {

// Collects small writes into large ones. Nothing reaches the file before
// FlushToDisk or a full buffer. After a failed write what was buffered is
// dropped: the caller gives up on the file.
class BufferedWriter {
  public:
    explicit BufferedWriter(OutputFile& file);

    bool Write(std::string_view bytes, SystemError& error);
    // Writes what is buffered and forces it to the disk.
    bool FlushToDisk(SystemError& error);

  private:
    bool Drain(SystemError& error);

    OutputFile& file_;
    std::vector<char> buffer_;
};

}  // namespace tagclean
