#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "batch/HashKey.h"

namespace tagclean {

// A fast keyed hash of short texts (picture paths, names, folders) for the
// batch's tables, which pages fill: no promise to stay the same from one
// build or key to the next. Sixteen bytes a step, each word exclusive-ored
// with a word of the key or of the state so far, the two multiplied into 128
// bits and the halves folded, as the per-process keyed hashes of language
// runtimes do: a step's product is not known without the key, so no change
// of the bytes (a flipped bit that a later word cancels, say) keeps a hash
// unchanged whatever the key, and no set of texts can be made to share a
// table's slots offline. The same `seed`, `key` and bytes always give the
// same hash; the seed tells texts of different places apart (the folder of
// their page).
std::uint64_t ValueHash(std::string_view bytes, std::uint64_t seed, const HashKey& key);

// ValueHash of `ascii` with A to Z lowered, for a text with no byte above
// 0x7F: lowered a word at a time as it is hashed, never copied.
std::uint64_t AsciiLowerCaseHash(std::string_view ascii, std::uint64_t seed, const HashKey& key);

// ValueHash as the hash of the standard unordered containers of texts, for
// a table of texts that a page or a site names.
struct KeyedTextHash {
    using is_transparent = void;
    HashKey Key;
    std::size_t operator()(std::string_view text) const {
        return static_cast<std::size_t>(ValueHash(text, 0, Key));
    }
};

}  // namespace tagclean
