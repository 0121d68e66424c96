#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "platform/FileSystem.h"

namespace tagclean {

// Reads a file line by line as it streams in. A line ends at LF, at CR LF or
// at a CR that no LF follows: the lines that the file would have if every
// bare LF got a CR first, so one read of the file both normalises its line
// ends and splits it. A last line without a line end is read up to the end of
// the file, and no empty line follows a final line end.
//
// A line is handed out where it lies in the reader's buffer, never copied.
// The buffer holds the longest line read so far and at most one read more,
// but for a line of 512 KiB or more: it is taken for the rest of a minified
// page, and the buffer is made as large as all that the file still holds at
// once. A page written on a single line costs its size in memory, no more.
class LineReader {
  public:
    // `fileSize`, when known, lets a buffer grown for a very long line be
    // made as large as the rest of the file at once, and backed by large
    // pages up to where the file ends, never past it.
    explicit LineReader(InputFile& file, std::uint64_t fileSize = 0);

    enum class Result { Line, End, Failed };

    // Sets `line` to the next line, without its line end; it stays valid
    // until the next call. On Failed, `error` says why.
    Result Next(std::string_view& line, SystemError& error);

    // The line end of the line read last as the file has it: "\r\n", "\n",
    // "\r", or "" for a last line without one.
    std::string_view LastLineEnd() const { return lastEnd_; }

    // The bytes of the file taken so far: every line read, with its line end.
    std::uint64_t Consumed() const { return bufferStart_ + position_; }

  private:
    struct FreeBytes {
        void operator()(char* bytes) const { std::free(bytes); }
    };

    // Keeps the unread bytes and reads more after them, growing the buffer
    // when the unread bytes fill it.
    bool ReadMore(SystemError& error);
    void Grow();

    InputFile& file_;
    std::uint64_t fileSize_;
    // From malloc: growing by realloc lets a system that can (glibc) move a
    // large buffer's pages instead of copying them. The part not read into
    // yet is never touched, so on such a system it costs no memory.
    std::unique_ptr<char, FreeBytes> buffer_;
    std::size_t capacity_ = 0;
    std::uint64_t bufferStart_ = 0;  // where the buffer lies in the file
    std::size_t position_ = 0;       // the first byte not taken
    std::size_t end_ = 0;            // the end of the bytes read
    // How far past position_ no line end was found: a long line read in many
    // pieces is searched once, not again from its start after each read.
    std::size_t searched_ = 0;
    // The first LF at or after where the search stood, or end_ when the
    // bytes read hold none, while lfKnown_ (until the next read).
    std::size_t nextLf_ = 0;
    bool lfKnown_ = false;
    bool atEnd_ = false;
    std::string_view lastEnd_;
};

}  // namespace tagclean
