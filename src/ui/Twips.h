#pragma once

#include <cstdint>

namespace tagclean {

// Layouts are in twips, 1440 to the inch, so that a window keeps its
// proportions at any DPI: 15 twips make one pixel at 96 DPI. Halves of a
// pixel go up.
std::int32_t TwipsToPixels(std::int32_t twips, std::int32_t dpi);

}  // namespace tagclean
