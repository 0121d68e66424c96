#pragma once

#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace tagclean {

// Reads a file line by line. A line ends at CR LF or at a CR that no LF
// follows; a lone LF is an ordinary byte. A last line without a line end is
// read up to the end of the file, and no empty line follows a final line end.
class LineReader {
  public:
    explicit LineReader(InputFile& file);

    enum class Result { Line, End, Failed };

    // Fills `line` with the next line, without its line end. On Failed, `error`
    // says why.
    Result Next(std::string& line, SystemError& error);

  private:
    bool Refill(SystemError& error);

    InputFile& file_;
    std::vector<char> buffer_;
    std::size_t position_ = 0;
    std::size_t end_ = 0;
    bool atEnd_ = false;
};

}  // namespace tagclean
