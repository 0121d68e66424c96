#include "engine/SourceCheck.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/GivenName.h"

namespace tagclean {
namespace {

constexpr std::size_t kMarkSize = 2;

bool StartsWithUtf16Mark(std::string_view bytes) {
    return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

// A file whose first bytes were read to look at them, read again from its
// start without reopening it: on Windows an open costs more than a read.
class FromItsStart final : public InputFile {
  public:
    FromItsStart(std::unique_ptr<InputFile> file, const char* start, std::size_t count)
        : file_(std::move(file)), count_(count) {
        // `count` must not exceed kMarkSize, the room in start_.
        std::memcpy(start_, start, count);
    }

    bool Read(char* buffer, std::size_t capacity, std::size_t& count, SystemError& error) override {
        // The kept bytes go out first, over several calls if need be: with two kept and a capacity
        // of 1, two calls give one byte each without touching the file.
        const std::size_t given = std::min(capacity, count_ - given_);
        std::memcpy(buffer, start_ + given_, given);
        given_ += given;
        count = given;
        if (given == capacity) return true;
        std::size_t read = 0;
        if (!file_->Read(buffer + given, capacity - given, read, error)) {
            count = 0;
            return false;
        }
        count += read;
        return true;
    }
    bool Size(std::uint64_t& size, SystemError& error) override { return file_->Size(size, error); }

  private:
    std::unique_ptr<InputFile> file_;
    char start_[kMarkSize] = {};
    std::size_t count_;
    std::size_t given_ = 0;
};

}  // namespace

std::unique_ptr<InputFile> OpenCleanable(const PagePath& source, FileSystem& files,
                                         PageOutcome& whyNot) {
    if (!GivenFileExists(files, source.OnDisk)) {
        whyNot = Refused{Refusal::NotFound};
        return nullptr;
    }
    if (files.IsReadOnly(source.OnDisk)) {
        whyNot = Refused{Refusal::ReadOnly};
        return nullptr;
    }
    SystemError error;
    auto input = files.OpenForReading(source.OnDisk, error);
    char start[kMarkSize] = {};
    std::size_t count = 0;
    if (!input || !input->Read(start, sizeof start, count, error)) {
        whyNot = error;
        return nullptr;
    }
    if (StartsWithUtf16Mark(std::string_view(start, count))) {
        whyNot = Refused{Refusal::Utf16};
        return nullptr;
    }
    return std::make_unique<FromItsStart>(std::move(input), start, count);
}

}  // namespace tagclean
