#include "engine/LineReader.h"

#include <cstring>

namespace tagclean {
namespace {
constexpr std::size_t kBufferSize = 64 * 1024;
}

LineReader::LineReader(InputFile& file) : file_(file), buffer_(kBufferSize) {}

bool LineReader::Refill(SystemError& error) {
    bufferStart_ += end_;
    position_ = 0;
    end_ = 0;
    lfKnown_ = false;
    if (atEnd_) return true;
    std::size_t count = 0;
    if (!file_.Read(buffer_.data(), buffer_.size(), count, error)) return false;
    end_ = count;
    atEnd_ = count == 0;
    return true;
}

LineReader::Result LineReader::Next(std::string& line, SystemError& error) {
    line.clear();
    bool consumedAny = false;
    for (;;) {
        if (position_ == end_) {
            if (!Refill(error)) return Result::Failed;
            lastEnd_ = "";
            if (end_ == 0) return consumedAny ? Result::Line : Result::End;
        }
        consumedAny = true;
        const char* const base = buffer_.data();
        if (!lfKnown_ || nextLf_ < position_) {
            const auto* lf =
                static_cast<const char*>(std::memchr(base + position_, '\n', end_ - position_));
            nextLf_ = lf == nullptr ? end_ : static_cast<std::size_t>(lf - base);
            lfKnown_ = true;
        }
        // Only a CR before the LF can end the line first.
        const auto* cr =
            static_cast<const char*>(std::memchr(base + position_, '\r', nextLf_ - position_));
        const std::size_t lineEnd = cr == nullptr ? nextLf_ : static_cast<std::size_t>(cr - base);
        line.append(base + position_, lineEnd - position_);
        if (lineEnd == end_) {
            position_ = end_;
            continue;
        }
        position_ = lineEnd + 1;
        lastEnd_ = "\n";
        if (cr != nullptr) {
            lastEnd_ = "\r";
            // A CR that ends the buffer may have its LF in the next read.
            if (position_ == end_ && !Refill(error)) return Result::Failed;
            if (position_ < end_ && buffer_[position_] == '\n') {
                ++position_;
                lastEnd_ = "\r\n";
            }
        }
        return Result::Line;
    }
}

}  // namespace tagclean
