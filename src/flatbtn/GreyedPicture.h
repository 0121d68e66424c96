#pragma once

// The greyed look of a disabled button's picture, worked out on its pixels
// (32-bit 0x00RRGGBB, the layout of a top-down 32-bit device-independent
// bitmap), so that the transparent colour stays transparent and the shapes
// stay recognisable.

#include <cstdint>
#include <span>

namespace tagclean::flatbtn {

// The colour that a button picture shows as transparent: magenta.
inline constexpr std::uint32_t kTransparentPixel = 0x00FF00FF;

// A light grey as bright as the pixel, never the transparent colour. The top
// byte (unused by the bitmap) is cleared.
std::uint32_t GreyedPixel(std::uint32_t pixel);

// Greys every pixel but the transparent ones, in place.
void GreyOut(std::span<std::uint32_t> pixels);

}  // namespace tagclean::flatbtn
