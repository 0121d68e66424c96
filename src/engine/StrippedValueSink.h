#pragma once

#include <cstdint>
#include <string_view>

namespace tagclean {

// Told of every value whose folder path a run strips, so that a batch can
// find two different files that would be left with one bare name. The
// rewriter calls it for each value it changes in path mode, in line order.
class StrippedValueSink {
  public:
    virtual ~StrippedValueSink() = default;
    // `originalValue` is the value as the page had it (without its quotes),
    // `bareName` what is left of it, `lineNumber` the page's line, from 1.
    virtual void OnStripped(std::string_view originalValue, std::string_view bareName,
                            std::uint64_t lineNumber) = 0;
};

}  // namespace tagclean
