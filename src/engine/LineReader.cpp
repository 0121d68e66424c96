#include "engine/LineReader.h"

#include <cstring>

namespace tagclean {
namespace {
constexpr std::size_t kBufferSize = 64 * 1024;
}

LineReader::LineReader(InputFile& file) : file_(file), buffer_(kBufferSize) {}

bool LineReader::Refill(SystemError& error) {
    position_ = 0;
    end_ = 0;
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
            if (end_ == 0) return consumedAny ? Result::Line : Result::End;
        }
        consumedAny = true;
        const char* start = buffer_.data() + position_;
        const auto* cr = static_cast<const char*>(std::memchr(start, '\r', end_ - position_));
        if (cr == nullptr) {
            line.append(start, end_ - position_);
            position_ = end_;
            continue;
        }
        line.append(start, static_cast<std::size_t>(cr - start));
        position_ = static_cast<std::size_t>(cr - buffer_.data()) + 1;
        if (position_ == end_ && !Refill(error)) return Result::Failed;
        if (position_ < end_ && buffer_[position_] == '\n') ++position_;
        return Result::Line;
    }
}

}  // namespace tagclean
