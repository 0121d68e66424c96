#!/usr/bin/env python3
"""The crafted-page benchmark behind bench/run_crafted.sh; see bench/README.md.

Writes a page of pictures crafted against the clash index as it was while
its hash was unkeyed, and a page of the same shape with random names
(crafted_page.py), then times tagclean-cli cleaning a fresh copy of each
(written to the disk before the timed run), and an earlier build given with
--before beside it, round robin. Prints each run's median, min and max wall
time and the crafted page's ratio to the random one. Not a test: it asserts
nothing.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys

from site_bench import timed

HERE = os.path.dirname(os.path.abspath(__file__))


def timed_clean(cli, page, work):
    copy = os.path.join(work, "copy.htm")
    for leftover in (copy, copy + ".bak"):
        if os.path.exists(leftover):
            os.remove(leftover)
    shutil.copyfile(page, copy)
    subprocess.run(["sync", "-f", copy], check=True)
    return timed([[cli, copy]])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli", required=True)
    parser.add_argument("--before", help="an earlier tagclean-cli to time side by side")
    parser.add_argument("--work", required=True)
    parser.add_argument("--names", type=int, default=28000,
                        help="pictures on each page (28,000: about 1.9 MB)")
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()

    os.makedirs(args.work, exist_ok=True)
    pages = {}
    for kind in ("crafted", "random"):
        pages[kind] = os.path.join(args.work, f"{kind}.htm")
        subprocess.run([sys.executable, os.path.join(HERE, "crafted_page.py"), kind,
                        str(args.names), pages[kind]], check=True)
    clis = {"tagclean-cli": args.cli, **({"before": args.before} if args.before else {})}
    runs = {(name, kind): [] for name in clis for kind in pages}
    for _ in range(args.runs):
        for (name, kind), times in runs.items():
            times.append(timed_clean(clis[name], pages[kind], args.work))

    size = os.path.getsize(pages["crafted"]) / 1e6
    print(f"{args.names} pictures on a page of {size:.1f} MB, {args.runs} runs each")
    print(f"{'cli':14} {'page':8} {'median s':>9} {'min s':>7} {'max s':>7}")
    for (name, kind), times in runs.items():
        print(f"{name:14} {kind:8} {statistics.median(times):9.3f} {min(times):7.3f} "
              f"{max(times):7.3f}")
    for name in clis:
        ratio = statistics.median(runs[name, "crafted"]) / statistics.median(runs[name, "random"])
        print(f"{name}: crafted page {ratio:.2f}x the random one")


if __name__ == "__main__":
    main()
