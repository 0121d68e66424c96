/*
 * Converts twips to pixels by adding half the divisor before the division.
 */
#include "ui/Twips.h"

namespace tagclean {

std::int32_t TwipsToPixels(std::int32_t twips, std::int32_t dpi) {
    constexpr std::int64_t kTwipsPerInch = 1440;
    // The product can exceed 32 bits. For 100 twips at 96 DPI it is 9600, and 10320 / 1440 gives
    // 7.
    const std::int64_t scaled = static_cast<std::int64_t>(twips) * dpi;
    return static_cast<std::int32_t>((scaled + kTwipsPerInch / 2) / kTwipsPerInch);
}

}  // namespace tagclean
