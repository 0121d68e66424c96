#!/usr/bin/env python3
"""Writes a page crafted against an unkeyed clash index, or the same shape of
random names, for bench/crafted_bench.py.

    crafted_page.py crafted|random NAMES OUTPUT

crafted: NAMES rows, each with a picture "img/pic_" and eight bytes of its
own, chosen so that the word hash the clash index used while it was unkeyed
(eight bytes a step: rotate by 5, exclusive-or, multiply by an odd constant,
then MurmurHash3's finaliser), seeded as the first page folder of an index is
(0), gives every value the same low 32 bits: every value is placed in one run
of slots, and each new one probes past all before it. The finaliser and the
multiply can both be undone, so a value's last word is computed from the
hash it must have, not searched for: any hash with those low bits will do,
and the first whose word is made of bytes a quoted value may hold is taken.

random: the same rows, the eight bytes drawn at random from the same bytes.

The same arguments always give the same bytes.
"""
import argparse
import random

MASK = (1 << 64) - 1
STEP = 0x9E3779B97F4A7C15
FINAL = (0xFF51AFD7ED558CCD, 0xC4CEB9FE1A85EC53)
PREFIX = b"img/pic_"  # one word: the crafted word is the value's second
LOW_BITS = 0x5EED0000  # what every crafted value's hash ends in
# Bytes that end a quoted value, a line or a folder, or that a page might
# give another meaning, are left out; bytes above 0x7F are allowed.
BYTES = bytes(b for b in range(256) if b > 0x20 and b not in b"\"'&/<>=\\\x7f")


def rotl(word, by):
    return (word << by | word >> (64 - by)) & MASK


def unfinish(hash_value):
    """The state that MurmurHash3's finaliser turns into hash_value."""
    h = hash_value ^ hash_value >> 33
    h = h * pow(FINAL[1], -1, 1 << 64) & MASK
    h ^= h >> 33
    h = h * pow(FINAL[0], -1, 1 << 64) & MASK
    return h ^ h >> 33


def state_after_prefix(size, seed=0):
    h = (seed ^ size) * STEP & MASK
    return (rotl(h, 5) ^ int.from_bytes(PREFIX, "little")) * STEP & MASK


def crafted_names(count):
    """`count` different eight-byte endings that give one low 32 bits."""
    before = rotl(state_after_prefix(len(PREFIX) + 8), 5)
    inverse = pow(STEP, -1, 1 << 64)
    allowed = set(BYTES)
    names = []
    high = 0
    while len(names) < count:
        state = unfinish(high << 32 | LOW_BITS)
        high += 1
        word = (state * inverse & MASK) ^ before
        ending = word.to_bytes(8, "little")
        if all(b in allowed for b in ending):
            names.append(ending)
    return names


def random_names(count):
    rng = random.Random(27)
    return [bytes(rng.choice(BYTES) for _ in range(8)) for _ in range(count)]


def write_page(path, endings):
    rows = [b'<TR><TD><IMG SRC="' + PREFIX + ending + b'" ALT="picture %d"></TD></TR>\n' % n
            for n, ending in enumerate(endings)]
    with open(path, "wb") as page:
        page.write(b"<HTML><BODY><TABLE>\n" + b"".join(rows) + b"</TABLE></BODY></HTML>\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("kind", choices=["crafted", "random"])
    parser.add_argument("names", type=int)
    parser.add_argument("output")
    args = parser.parse_args()
    make = crafted_names if args.kind == "crafted" else random_names
    write_page(args.output, make(args.names))


if __name__ == "__main__":
    main()
