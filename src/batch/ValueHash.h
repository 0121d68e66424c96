#pragma once

#include <cstdint>
#include <string_view>

namespace tagclean {

// A fast hash of short texts (picture paths, names) for the batch's tables;
// no defence against chosen input, and no promise to stay the same from one
// build to the next. Eight bytes a step: rotate, exclusive-or in the word,
// multiply by an odd constant; then the MurmurHash3 finaliser, so that the
// low bits a table takes as its slot depend on every byte. The same `seed`
// and bytes always give the same hash.
std::uint64_t ValueHash(std::string_view bytes, std::uint64_t seed);

// ValueHash of `ascii` with A to Z lowered, for a text with no byte above
// 0x7F: lowered a word at a time as it is hashed, never copied.
std::uint64_t AsciiLowerCaseHash(std::string_view ascii, std::uint64_t seed);

}  // namespace tagclean
