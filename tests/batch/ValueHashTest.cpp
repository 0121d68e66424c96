#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "CraftedNames.h"
#include "batch/HashKey.h"
#include "batch/ValueHash.h"
#include "platform/LetterCase.h"
#include "support/ExactBytes.h"

namespace tagclean {
namespace {

constexpr HashKey kKey{{0x243F6A8885A308D3u, 0x13198A2E03707344u}};

// Keys a table may meet: fixed ones, among them the degenerate words all
// zeros and all ones, this process's and a fresh draw.
std::vector<HashKey> KeysToTry() {
    return {kKey, HashKey{}, HashKey{{~0ull, ~0ull}}, ProcessHashKey(), DrawnHashKey()};
}

// Hashing ASCII lowered a word at a time is hashing the text lowered first,
// for every ASCII byte, at every length round a word's and a step's.
TEST(ValueHash, AsciiLowerCaseHashIsTheHashOfTheLoweredText) {
    std::string every;
    for (int c = 0; c < 0x80; ++c) every += static_cast<char>(c);
    for (std::size_t length = 0; length <= every.size(); ++length) {
        for (std::size_t start = 0; start + length <= every.size(); start += 37) {
            const std::string text = every.substr(start, length);
            ASSERT_EQ(AsciiLowerCaseHash(text, 5, kKey), ValueHash(LowerCase(text), 5, kKey))
                << "start " << start << " length " << length;
        }
    }
}

// A text's hash is that of its bytes alone, whatever stands around it and
// wherever it starts: a short last word must be read from the text and
// nothing beside it, at every length round a word's and a step's. The text
// alone stands in a block of its own size, so that a read outside it is
// reported.
TEST(ValueHash, ReadsNoByteOutsideTheText) {
    const std::string text = "photos/1990/walk0/Img_0.JPEG and more";
    for (std::size_t length = 0; length <= text.size(); ++length) {
        const testing::ExactBytes exact(text.substr(0, length));
        const std::string_view alone = exact.View();
        for (const char around : {'\0', 'x', '\xFF'}) {
            for (std::size_t before = 0; before < 8; ++before) {
                const std::string padded =
                    std::string(before, around) + std::string(alone) + std::string(8, around);
                const std::string_view inside(padded.data() + before, length);
                ASSERT_EQ(ValueHash(inside, 3, kKey), ValueHash(alone, 3, kKey))
                    << "length " << length << " before " << before;
                ASSERT_EQ(AsciiLowerCaseHash(inside, 3, kKey), AsciiLowerCaseHash(alone, 3, kKey))
                    << "length " << length << " before " << before;
            }
        }
    }
}

// Texts a table must tell apart: by the seed, by a trailing zero byte at
// every length round a step's, by one letter's case.
TEST(ValueHash, TellsNearTextsApart) {
    EXPECT_NE(ValueHash("img/a.gif", 1, kKey), ValueHash("img/a.gif", 2, kKey));
    const std::string text = "photos/1990/walk0/Img_0.JPEG and more";
    for (std::size_t length = 0; length < text.size(); ++length) {
        const std::string shorter = text.substr(0, length);
        EXPECT_NE(ValueHash(shorter, 0, kKey), ValueHash(shorter + '\0', 0, kKey)) << length;
    }
    EXPECT_NE(ValueHash("photos/IMG_1.jpg", 0, kKey), ValueHash("photos/img_1.jpg", 0, kKey));
    EXPECT_EQ(ValueHash("photos/img_1.jpg", 3, kKey), ValueHash("photos/img_1.jpg", 3, kKey));
}

// The key, not only the seed, decides every hash: one text has another hash
// under another key, in either of its words.
TEST(ValueHash, IsKeyed) {
    const HashKey otherOuter{{kKey.Words[0] ^ 1, kKey.Words[1]}};
    const HashKey otherInner{{kKey.Words[0], kKey.Words[1] ^ 1}};
    for (const std::string text : {"", "a.gif", "img/a.gif", "photos/1990/walk0/Img_0.JPEG"}) {
        for (const HashKey& other : {otherOuter, otherInner, DrawnHashKey()}) {
            EXPECT_NE(ValueHash(text, 0, kKey), ValueHash(text, 0, other)) << text;
            EXPECT_NE(AsciiLowerCaseHash(text, 7, kKey), AsciiLowerCaseHash(text, 7, other))
                << text;
        }
    }
}

// Texts that an unkeyed word hash sends to one slot whatever its seed (the
// differential of CraftedNames.h, on pairs of words within a step of sixteen
// bytes and across two) have hashes of their own under every key, spread
// over a table's slots as any texts are: of 1024 slots for 1024 texts, none
// holds more than a dozen (chance: one in millions), where that hash put all
// in one.
TEST(ValueHash, NoChangeOfTheBytesKeepsTheHashUnderEveryKey) {
    std::string base = "photos/";
    while (base.size() < 8 * 24) base += "abcdefghijklmnop";
    for (const std::size_t firstWord : {0u, 1u}) {
        const std::vector<std::string> texts = testing::TextsOfOneUnkeyedHash(base, 10, firstWord);
        for (const HashKey& key : KeysToTry()) {
            std::set<std::uint64_t> hashes;
            std::vector<int> inSlot(1024);
            for (const std::string& text : texts) {
                const std::uint64_t hash = ValueHash(text, 0, key);
                hashes.insert(hash);
                ++inSlot[hash & 1023];
            }
            EXPECT_EQ(hashes.size(), texts.size()) << "first word " << firstWord;
            EXPECT_LE(*std::max_element(inSlot.begin(), inSlot.end()), 12)
                << "first word " << firstWord;
        }
    }
}

// For the standard containers: the keyed hash, so that a table of a
// page's texts is keyed as the batch's own.
TEST(ValueHash, KeyedTextHashIsTheValueHashOfItsKey) {
    const KeyedTextHash hash{kKey};
    EXPECT_EQ(hash("img/"), static_cast<std::size_t>(ValueHash("img/", 0, kKey)));
    EXPECT_NE(hash("img/"), KeyedTextHash{DrawnHashKey()}("img/"));
}

}  // namespace
}  // namespace tagclean
