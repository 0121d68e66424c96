#include "flatbtn/GreyedPicture.h"

namespace tagclean::flatbtn {
namespace {

constexpr std::uint32_t kColourBits = 0x00FFFFFF;

}  // namespace

std::uint32_t GreyedPixel(std::uint32_t pixel) {
    const std::uint32_t red = (pixel >> 16) & 0xFF;
    const std::uint32_t green = (pixel >> 8) & 0xFF;
    const std::uint32_t blue = pixel & 0xFF;
    const std::uint32_t luminance = (299 * red + 587 * green + 114 * blue) / 1000;
    // Squeezed into the upper half, so that even black comes out faded.
    const std::uint32_t grey = 128 + luminance / 2;
    return (grey << 16) | (grey << 8) | grey;
}

void GreyOut(std::span<std::uint32_t> pixels) {
    for (std::uint32_t& pixel : pixels) {
        if ((pixel & kColourBits) != kTransparentPixel) pixel = GreyedPixel(pixel);
    }
}

}  // namespace tagclean::flatbtn
