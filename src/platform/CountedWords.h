#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The counting words that the window's texts and the console's lines share,
// so that both front ends say a count alike.

namespace tagclean {

// The count and the word that agrees with it: "1 page", "2 pages".
std::string Counted(std::uint64_t count, std::string_view one, std::string_view many);

// How many names clash, as a sentence's subject and verb: "1 name clashes",
// "2 names clash".
std::string ClashCount(std::uint64_t clashes);

}  // namespace tagclean
