#pragma once

// Feeding the engine's reads in pieces of chosen sizes, so that line ends
// fall on every seam a real file's reads could make.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileSystem.h"

namespace tagclean::testing {

// A file in memory that hands out at most the next of `sizes` bytes per read.
class PiecewiseFile final : public InputFile {
  public:
    PiecewiseFile(std::string_view bytes, const std::vector<std::size_t>& sizes)
        : bytes_(bytes), sizes_(sizes) {}

    bool Read(char* buffer, std::size_t capacity, std::size_t& count, SystemError&) override {
        const std::size_t piece = sizes_.empty() ? capacity : sizes_[reads_++ % sizes_.size()];
        count = std::min({capacity, std::max<std::size_t>(piece, 1), bytes_.size() - at_});
        std::copy_n(bytes_.data() + at_, count, buffer);
        at_ += count;
        return true;
    }
    bool Size(std::uint64_t& size, SystemError&) override {
        size = bytes_.size();
        return true;
    }

  private:
    std::string_view bytes_;
    const std::vector<std::size_t>& sizes_;
    std::size_t at_ = 0;
    std::size_t reads_ = 0;
};

}  // namespace tagclean::testing
