#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileSystem.h"

namespace tagclean {

// Reads a file line by line as it streams in. A line ends at LF, at CR LF or
// at a CR that no LF follows: the lines that the file would have if every
// bare LF got a CR first, so one read of the file both normalises its line
// ends and splits it. A last line without a line end is read up to the end of
// the file, and no empty line follows a final line end.
class LineReader {
  public:
    explicit LineReader(InputFile& file);

    enum class Result { Line, End, Failed };

    // Fills `line` with the next line, without its line end. On Failed, `error`
    // says why.
    Result Next(std::string& line, SystemError& error);

    // The line end of the line read last as the file has it: "\r\n", "\n",
    // "\r", or "" for a last line without one.
    std::string_view LastLineEnd() const { return lastEnd_; }

    // The bytes of the file taken so far: every line read, with its line end.
    std::uint64_t Consumed() const { return bufferStart_ + position_; }

  private:
    bool Refill(SystemError& error);

    InputFile& file_;
    std::vector<char> buffer_;
    std::uint64_t bufferStart_ = 0;  // where the buffer lies in the file
    std::size_t position_ = 0;
    std::size_t end_ = 0;
    // The first LF at or after position_, or end_ when the buffer holds none,
    // while lfKnown_: kept between lines, so that a file of lone CRs is not
    // searched for an LF to the buffer's end once per line.
    std::size_t nextLf_ = 0;
    bool lfKnown_ = false;
    bool atEnd_ = false;
    std::string_view lastEnd_;
};

}  // namespace tagclean
