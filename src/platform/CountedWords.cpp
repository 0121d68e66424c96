/*
 * Puts a count before the wording that agrees with it: only 1 takes `one`, so 0 takes `many`.
 */
#include "platform/CountedWords.h"

namespace tagclean {

std::string Counted(std::uint64_t count, std::string_view one, std::string_view many) {
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

std::string ClashCount(std::uint64_t clashes) {
    return Counted(clashes, "name clashes", "names clash");
}

}  // namespace tagclean
