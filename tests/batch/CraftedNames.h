#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tagclean::testing {

// 2^`pairs` texts made from `base` (at least 8 * (`firstWord` + 2 * `pairs`)
// bytes long) that a hash of eight-byte words, each rotated in, exclusive-ored
// and multiplied by an odd constant, maps to one value whatever its seed: in
// each chosen pair of words, the top bit of the first word and bit 4 of the
// next are flipped together. The multiply moves the first flip to bit 63 of
// the state alone, the rotation by 5 to bit 4, and the next word's flip
// cancels it. Such texts fill one slot of any table probed on that hash, under
// any key that is only its seed.
inline std::vector<std::string> TextsOfOneUnkeyedHash(const std::string& base, unsigned pairs,
                                                      std::size_t firstWord) {
    std::vector<std::string> texts;
    for (std::size_t n = 0; n < std::size_t{1} << pairs; ++n) {
        std::string text = base;
        for (unsigned pair = 0; pair < pairs; ++pair) {
            if ((n >> pair & 1) == 0) continue;
            const std::size_t word = firstWord + 2 * pair;
            text[8 * word + 7] = static_cast<char>(text[8 * word + 7] ^ 0x80);
            text[8 * word + 8] = static_cast<char>(text[8 * word + 8] ^ 0x10);
        }
        texts.push_back(std::move(text));
    }
    return texts;
}

}  // namespace tagclean::testing
