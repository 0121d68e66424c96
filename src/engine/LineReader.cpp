#include "engine/LineReader.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/MemoryHints.h"

namespace tagclean {
namespace {
// The buffer's first size, and the most one read asks for: a long line is
// read in such steps, so that the buffer holds little beyond it.
constexpr std::size_t kReadSize = 64 * 1024;
// A buffer that would double to this size holds a line of half of it, taken
// for one of a minified page, read into megabytes of memory that are new to
// the process.
constexpr std::size_t kLongLine = 1024 * 1024;
}  // namespace

LineReader::LineReader(InputFile& file, std::uint64_t fileSize)
    : file_(file), fileSize_(fileSize) {}

void LineReader::Grow() {
    const std::size_t doubled = capacity_ == 0 ? kReadSize : capacity_ * 2;
    std::size_t wanted = doubled;
    // A line this long is most likely the rest of a minified page: room for
    // all that the file still holds at once, rather than doubling into it.
    const std::uint64_t fileLeft = fileSize_ > bufferStart_ ? fileSize_ - bufferStart_ : 0;
    const bool longLine = doubled >= kLongLine;
    if (longLine && fileLeft + kReadSize > doubled) {
        wanted = static_cast<std::size_t>(fileLeft + kReadSize);
    }
    char* grown = static_cast<char*>(std::realloc(buffer_.get(), wanted));
    // Room for a whole large file may not be there when room for the line is.
    if (grown == nullptr && wanted > doubled) {
        wanted = doubled;
        grown = static_cast<char*>(std::realloc(buffer_.get(), wanted));
    }
    // As any text of the program that cannot grow.
    if (grown == nullptr) throw std::bad_alloc();
    static_cast<void>(buffer_.release());
    buffer_.reset(grown);
    capacity_ = wanted;
    if (longLine) {
        PreferLargePages(grown,
                         static_cast<std::size_t>(std::min<std::uint64_t>(capacity_, fileLeft)));
    }
}

bool LineReader::ReadMore(SystemError& error) {
    // The bytes taken go; the line being read moves to the front.
    const std::size_t unread = end_ - position_;
    if (position_ > 0 && unread > 0) std::memmove(buffer_.get(), buffer_.get() + position_, unread);
    bufferStart_ += position_;
    lfKnown_ = false;
    position_ = 0;
    end_ = unread;
    if (end_ == capacity_) Grow();
    std::size_t count = 0;
    const std::size_t room = std::min(capacity_ - end_, kReadSize);
    if (!file_.Read(buffer_.get() + end_, room, count, error)) return false;
    end_ += count;
    atEnd_ = count == 0;
    return true;
}

LineReader::Result LineReader::Next(std::string_view& line, SystemError& error) {
    for (;;) {
        const char* const base = buffer_.get();
        const char* const from = base + position_ + searched_;
        const std::size_t left = end_ - position_ - searched_;
        // The first LF, and only a CR before it can end the line first. Where
        // it lies is kept while it is ahead, so that a page of lone CRs is not
        // searched for an LF to the end of the bytes read once per line.
        if (!lfKnown_ || nextLf_ < position_ + searched_) {
            const auto* found =
                left == 0 ? nullptr : static_cast<const char*>(std::memchr(from, '\n', left));
            nextLf_ = found == nullptr ? end_ : static_cast<std::size_t>(found - base);
            lfKnown_ = true;
        }
        const char* const lf = nextLf_ == end_ ? nullptr : base + nextLf_;
        const std::size_t before = lf == nullptr ? left : static_cast<std::size_t>(lf - from);
        const auto* cr =
            before == 0 ? nullptr : static_cast<const char*>(std::memchr(from, '\r', before));
        // A CR that ends the bytes read may have its LF in the next read.
        const bool crAtEnd = cr != nullptr && cr + 1 == base + end_ && !atEnd_;
        if ((lf != nullptr || cr != nullptr) && !crAtEnd) {
            const char* const lineEnd = cr != nullptr ? cr : lf;
            line = std::string_view(base + position_,
                                    static_cast<std::size_t>(lineEnd - base) - position_);
            position_ = static_cast<std::size_t>(lineEnd - base) + 1;
            lastEnd_ = "\n";
            if (cr != nullptr) {
                lastEnd_ = "\r";
                if (position_ < end_ && base[position_] == '\n') {
                    ++position_;
                    lastEnd_ = "\r\n";
                }
            }
            searched_ = 0;
            return Result::Line;
        }
        searched_ = crAtEnd ? static_cast<std::size_t>(cr - from) + searched_ : end_ - position_;
        if (atEnd_) {
            if (position_ == end_) return Result::End;
            line = std::string_view(base + position_, end_ - position_);
            position_ = end_;
            searched_ = 0;
            lastEnd_ = "";
            return Result::Line;
        }
        if (!ReadMore(error)) return Result::Failed;
    }
}

}  // namespace tagclean
