#!/usr/bin/env python3
"""Writes src/platform/Utf8CaseTable.cpp: the Unicode simple case mappings
as runs of code points, from the Unicode data of the Python that runs it.

Run by hand when the table should follow a newer Unicode version, then
clang-format the file:
    python3 scripts/make_case_table.py src/platform/Utf8CaseTable.cpp
"""
import sys
import unicodedata


def simple_lower(char):
    lower = char.lower()
    if len(lower) == 1:
        return lower
    # The one letter whose full lower case is longer than one character:
    # its simple lower case is the plain letter.
    return "i" if char == "\u0130" else None


def simple_upper(char):
    upper = char.upper()
    # A full upper case of several characters ("SS" for the sharp s) has no
    # simple form: the letter stays.
    return upper if len(upper) == 1 else None


def runs(mapping):
    """(first, last, delta, stride): every stride-th code from first to last
    maps to itself plus delta."""
    found = []
    for code in range(0x110000):
        if 0xD800 <= code <= 0xDFFF:
            continue
        mapped = mapping(chr(code))
        if mapped is None or mapped == chr(code):
            continue
        delta = ord(mapped) - code
        if found:
            first, last, run_delta, stride = found[-1]
            step = code - last
            if run_delta == delta and (stride == step or (first == last and step in (1, 2))):
                found[-1] = (first, code, delta, step)
                continue
        found.append((code, code, delta, 0))
    return [(first, last, delta, stride or 1) for first, last, delta, stride in found]


def table(name, mapping):
    rows = "\n".join(
        f"    {{0x{first:04X}, 0x{last:04X}, {delta}, {stride}}},"
        for first, last, delta, stride in runs(mapping)
    )
    return f"const CaseRun {name}[] = {{\n{rows}\n}};\n"


def main():
    out = sys.argv[1]
    text = f"""// Written by scripts/make_case_table.py from Unicode {unicodedata.unidata_version}: the simple case
// mappings, one row per run of letters that move by the same distance.
#include "platform/Utf8CaseTable.h"

namespace tagclean {{
namespace {{

{table("kToLower", simple_lower)}
{table("kToUpper", simple_upper)}
}}  // namespace

std::span<const CaseRun> LowerCaseRuns() {{ return kToLower; }}
std::span<const CaseRun> UpperCaseRuns() {{ return kToUpper; }}

}}  // namespace tagclean
"""
    with open(out, "w", encoding="ascii") as file:
        file.write(text)


if __name__ == "__main__":
    main()
