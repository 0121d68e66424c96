#!/usr/bin/env python3
"""Site benchmark of tagclean-cli: a tree of pages cleaned in one run.

Writes a deterministic tree of small pages in nested folders, then times,
round robin on fresh copies of the tree (written to the disk before each
timed run), tagclean-cli -r at one and at two jobs, tagclean-cli started once
per page, and perl -pi and sed -i over the same pages in as few processes as
find -exec ... {} + makes (alone, and followed by one syncfs of the tree's
file system, so that their pages are on the disk too). Prints each tool's
median, min and max wall time and its ratio to tagclean-cli -r. Not a test:
it asserts nothing.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import time

PERL = r's/(<IMG[^>]*?SRC=")[^"]*[\/\\]([^"\/\\]*")/$1$2/gi'
SED = r's/(<IMG[^>]*SRC=")[^"]*[/\\]([^"/\\]*")/\1\2/g'


def write_tree(root, pages, page_size, image_every):
    """Pages of about page_size bytes, ten to a folder, folders two deep, with
    a picture on every image_every-th line. The pictures' names repeat over
    seven picture folders beside each page, so nearly every name clashes: the
    clash report has the most to do."""
    row = 0
    for index in range(pages):
        folder = os.path.join(root, f"part{index // 100:02d}", f"sec{index // 10 % 10}")
        os.makedirs(folder, exist_ok=True)
        lines = []
        size = 0
        while size < page_size:
            row += 1
            if row % image_every == 0:
                line = (f'<TR><TD><IMG SRC="images/set{row % 7}/pic{row % 997:03d}.gif" '
                        f'ALT="row {row}"></TD><TD>text of row {row}</TD></TR>\n')
            else:
                line = (f'<TR><TD>row {row}</TD><TD>plain text of the row, as long as a '
                        f'row with a picture</TD></TR>\n')
            lines.append(line)
            size += len(line)
        with open(os.path.join(folder, f"page{index % 10}.htm"), "w") as page:
            page.write("".join(lines))


def commands(cli, tree, before=None):
    find = ["find", tree, "-name", "*.htm", "-exec"]
    syncfs = ["sync", "-f", tree]
    earlier = {"before -r -j2": [[before, "-r", "-j", "2", tree]]} if before else {}
    return {
        "tagclean-cli -r -j2": [[cli, "-r", "-j", "2", tree]],
        **earlier,
        "tagclean-cli -r -j1": [[cli, "-r", "-j", "1", tree]],
        "tagclean-cli per file": [find + [cli, "{}", ";"]],
        "perl -pi": [find + ["perl", "-pi", "-e", PERL, "{}", "+"]],
        "perl -pi + syncfs": [find + ["perl", "-pi", "-e", PERL, "{}", "+"], syncfs],
        "sed -i": [find + ["sed", "-i", "-E", SED, "{}", "+"]],
        "sed -i + syncfs": [find + ["sed", "-i", "-E", SED, "{}", "+"], syncfs],
    }


def timed(steps):
    start = time.perf_counter()
    for step in steps:
        subprocess.run(step, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return time.perf_counter() - start


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli", required=True)
    parser.add_argument("--before", help="an earlier tagclean-cli to time side by side")
    parser.add_argument("--work", required=True)
    parser.add_argument("--pages", type=int, default=2000)
    parser.add_argument("--page-size", type=int, default=20 * 1024)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--image-every", type=int, default=1,
                        help="a picture on every Nth line (1: every line)")
    args = parser.parse_args()

    original = os.path.join(args.work, "site")
    shutil.rmtree(args.work, ignore_errors=True)
    write_tree(original, args.pages, args.page_size, args.image_every)
    copy = os.path.join(args.work, "copy")
    tools = commands(args.cli, copy, args.before)
    times = {name: [] for name in tools}
    for _ in range(args.runs):
        for name, steps in tools.items():
            shutil.rmtree(copy, ignore_errors=True)
            shutil.copytree(original, copy, symlinks=True)
            subprocess.run(["sync", "-f", copy], check=True)
            times[name].append(timed(steps))

    base = statistics.median(times["tagclean-cli -r -j2"])
    print(f"{args.pages} pages of about {args.page_size // 1024} KB, a picture on every "
          f"{args.image_every}. line, {args.runs} runs each")
    print(f"{'tool':24} {'median s':>9} {'min s':>7} {'max s':>7} {'x tagclean -r':>14}")
    for name, runs in times.items():
        median = statistics.median(runs)
        print(f"{name:24} {median:9.3f} {min(runs):7.3f} {max(runs):7.3f} {median / base:14.2f}")
    one = statistics.median(times["tagclean-cli -r -j1"])
    print(f"scaling -j1 -> -j2: {one / base:.2f}x")
    perl = statistics.median(times["perl -pi + syncfs"])
    print(f"goal: tagclean-cli -r at most 0.8x perl -pi with its pages flushed: {base / perl:.2f}x")


if __name__ == "__main__":
    main()
