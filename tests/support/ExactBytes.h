#pragma once

#include <cstring>
#include <memory>
#include <string_view>

namespace tagclean::testing {

// A copy of a text in a heap block of exactly its size: a read one byte
// before or past it leaves the block, which AddressSanitizer reports, where
// a std::string's spare room would hide it.
class ExactBytes {
  public:
    explicit ExactBytes(std::string_view text)
        : size_(text.size()), bytes_(std::make_unique_for_overwrite<char[]>(text.size())) {
        if (size_ > 0) std::memcpy(bytes_.get(), text.data(), size_);
    }

    std::string_view View() const { return {bytes_.get(), size_}; }

  private:
    std::size_t size_;
    std::unique_ptr<char[]> bytes_;
};

}  // namespace tagclean::testing
