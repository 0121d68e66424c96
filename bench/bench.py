#!/usr/bin/env python3
"""The benchmark behind bench/run.sh; see bench/README.md.

Times tagclean-cli cleaning a copy of each page (flushed to disk by the tool
itself) against the one-liners a user would reach for, each followed by an
fsync of its output, and against a durable copy of the same bytes (`dd
conv=fsync`), the floor of any safe rewrite. Runs go round robin, after one
warm-up round, so that the machine's drift spreads over all tools. Peak memory is the maximum resident set size that GNU time reports;
CPU time is the user and system time that wait4 reports for the whole run.
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
PERL = r"""s{(<img\b[^>]*?\bsrc=["']?)[^"'\s>]*[/\\]}{$1}gi"""
PEAK_FILE = os.path.join(tempfile.gettempdir(), f"tagclean-bench-peak-{os.getpid()}")
SED = r"""s#(<img[^>]*src=["']?)[^"' >]*[/\\]#\1#gI"""


def run(argv, stdin=None, stdout=None, fsync_path=None):
    """Runs argv to its end; answers (seconds, CPU seconds, peak RSS in KiB).

    The peak comes from GNU time: a child forked by Python itself would count
    Python's own pages, which it shares until exec, in its peak. The CPU time
    (user and system, of the tool and anything it ran) comes from wait4.
    """
    start = time.perf_counter()
    with open(stdin or os.devnull, "rb") as fin, open(stdout or os.devnull, "wb") as fout:
        child = subprocess.Popen(["/usr/bin/time", "-f", "%M", "-o", PEAK_FILE] + argv,
                                 stdin=fin, stdout=fout, stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(child.pid, 0)
        child.returncode = os.waitstatus_to_exitcode(status)
        if fsync_path:
            os.fsync(fout.fileno())
    seconds = time.perf_counter() - start
    if child.returncode != 0:
        sys.exit(f"{argv[0]} failed with status {child.returncode}")
    with open(PEAK_FILE) as peak:
        return seconds, usage.ru_utime + usage.ru_stime, int(peak.read().split()[-1])


def tools(cli, page, work, before=None):
    """(name, prepare, measure) for each tool; prepare is not timed."""
    copy = os.path.join(work, "copy.htm")
    out = os.path.join(work, "out.htm")

    def fresh_copy():
        for leftover in (copy, copy + ".bak", os.path.join(work, "copy.tmp")):
            if os.path.exists(leftover):
                os.remove(leftover)
        shutil.copyfile(page, copy)
        # On the disk before the timed run, which would otherwise share the
        # disk with the kernel writing the copy back.
        with open(copy, "rb") as written:
            os.fsync(written.fileno())

    def piped(*argv):
        return lambda: run(list(argv), stdin=page, stdout=out, fsync_path=out)

    def under_pty(command):
        # script(1) gives the command a terminal, so the progress bar is drawn.
        return lambda: run(["script", "-qec", command, os.devnull])

    table = [
        ("tagclean-cli", fresh_copy, lambda: run([cli, copy])),
        # No values stripped, so none recorded for the clash report: what
        # the recording costs is the difference.
        ("cli --remove", fresh_copy, lambda: run([cli, "--remove", copy])),
        ("cli --diff", None, lambda: run([cli, "--diff", page], stdout=out)),
        ("perl -pe", None, piped("perl", "-pe", PERL)),
        ("sed -E", None, piped("sed", "-E", SED)),
        ("python re.sub", None, piped(sys.executable, os.path.join(HERE, "strip_paths.py"))),
        ("cat", None, piped("cat")),
        ("dd conv=fsync", None,
         lambda: run(["dd", f"if={page}", f"of={out}", "bs=1M", "conv=fsync", "status=none"])),
        # Progress on and off, both under a terminal so that only the drawing differs.
        ("cli, progress drawn", fresh_copy, under_pty(f"'{cli}' '{copy}'")),
        ("cli, no progress", fresh_copy, under_pty(f"'{cli}' '{copy}' 2>/dev/null")),
    ]
    if before:
        # An earlier build, side by side in the same rounds.
        table[1:1] = [("cli before", fresh_copy, lambda: run([before, copy])),
                      ("cli before --diff", None, lambda: run([before, "--diff", page], stdout=out))]
    return table


def mib(kib):
    return kib / 1024


def measure(cli, page, work, runs, before=None):
    table = tools(cli, page, work, before)
    times = {name: [] for name, _, _ in table}
    cpu = {name: [] for name, _, _ in table}
    peaks = {name: 0 for name, _, _ in table}
    # The page just written may still be on its way to the disk, and would
    # slow the first flushes: settle it, and warm the caches with one round.
    os.sync()
    for round_number in range(runs + 1):
        for name, prepare, timed in table:
            if prepare:
                prepare()
            seconds, cpu_seconds, peak = timed()
            if round_number > 0:
                times[name].append(seconds)
                cpu[name].append(cpu_seconds)
                peaks[name] = max(peaks[name], peak)
    return times, cpu, peaks


def report(label, times, cpu, peaks):
    median = statistics.median
    base = median(times["tagclean-cli"])
    print(f"\n{label}")
    print(f"  {'tool':<22}{'median s':>10}{'min s':>9}{'max s':>9}{'x cli':>8}"
          f"{'cpu s':>8}{'peak MiB':>10}")
    for name, samples in times.items():
        print(f"  {name:<22}{median(samples):>10.3f}{min(samples):>9.3f}{max(samples):>9.3f}"
              f"{median(samples) / base:>8.2f}{median(cpu[name]):>8.3f}{mib(peaks[name]):>10.1f}")
    drawn, quiet = "cli, progress drawn", "cli, no progress"
    wall = 100 * (median(times[drawn]) - median(times[quiet])) / median(times[quiet])
    work = 100 * (median(cpu[drawn]) - median(cpu[quiet])) / median(cpu[quiet])
    print(f"  progress costs {wall:+.1f}% of the wall time, {work:+.1f}% of the CPU time "
          "(medians, drawn vs not)")


def goals(label, times, cpu, peaks, peak_goal=True):
    """The goals of one page, as ratios of medians beside their limits."""
    median = statistics.median
    cli, remove, perl, durable = (median(times[name]) for name in (
        "tagclean-cli", "cli --remove", "perl -pe", "dd conv=fsync"))
    cli_cpu, perl_cpu = median(cpu["tagclean-cli"]), median(cpu["perl -pe"])
    return [f"{label}: wall {cli / durable:.2f}x the durable copy (goal at most 1.5), "
            f"{cli / perl:.2f}x perl (goal at most 0.5), {cli / remove:.2f}x --remove "
            f"(goal at most 1.2); CPU {cli_cpu / perl_cpu:.2f}x perl's (goal at most 0.3); "
            f"peak {mib(peaks['tagclean-cli']):.1f} MiB"
            + (" (goal at most 8)" if peak_goal else "")]


def page_of(work, size, ends, repeat, kind="gallery", one_line=False):
    """The page of `kind` (make_page.py) of `size` MB, on one line or not, its
    content `repeat` times over: the same pictures, named `repeat` times as
    often."""
    shape = "-oneline" if one_line else ""
    single = os.path.join(work, f"{kind}{shape}-{size}mb-{ends}.htm")
    if not os.path.exists(single):
        subprocess.run([sys.executable, os.path.join(HERE, "make_page.py"), size, ends, single,
                        "--kind", kind] + (["--one-line"] if one_line else []), check=True)
    if repeat == 1:
        return single
    page = os.path.join(work, f"{kind}{shape}-{size}mb-{ends}-x{repeat}.htm")
    if not os.path.exists(page):
        with open(single, "rb") as content, open(page, "wb") as out:
            for _ in range(repeat):
                content.seek(0)
                shutil.copyfileobj(content, out)
    return page


def distinct_values(page):
    """How many distinct SRC values of image tags the page has (any case)."""
    with open(page, "rb") as text:
        return len(set(re.findall(rb"""<img\b[^>]*?\bsrc=["']?([^"'\s>]*)""", text.read(),
                                  re.IGNORECASE)))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cli", required=True)
    parser.add_argument("--before", help="an earlier tagclean-cli to time side by side")
    parser.add_argument("--work", required=True, help="folder for the pages and copies")
    parser.add_argument("--sizes", default="20", help="page sizes in MB, comma separated")
    parser.add_argument("--repeat", type=int, default=5,
                        help="also time each page's content this many times over")
    parser.add_argument("--ends", default="crlf,lf", help="line ends of the pages")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--progress-cost", help="the tagclean-progress-cost helper, if built")
    parser.add_argument("--pages", default="gallery,distinct,one-line",
                        help="which pages: gallery (with its content --repeat times over), "
                        "distinct (nearly every picture its own; also at twice the size, for "
                        "the memory per picture), one-line (a page of tags on one line, and the "
                        "same bytes in lines)")
    args = parser.parse_args()
    os.makedirs(args.work, exist_ok=True)
    pages = args.pages.split(",")

    peak_by_page = {}
    verdicts = []

    def timed(page, label):
        times, cpu, peaks = measure(args.cli, page, args.work, args.runs, args.before)
        report(f"{label}, {args.runs} runs each", times, cpu, peaks)
        return times, cpu, peaks

    for size in args.sizes.split(","):
        for ends in args.ends.split(","):
            for repeat in sorted({1, args.repeat}) if "gallery" in pages else []:
                page = page_of(args.work, size, ends, repeat)
                label = f"{size} MB gallery page x{repeat}, {ends.upper()} line ends"
                times, cpu, peaks = timed(page, label)
                if args.progress_cost:
                    # The same price measured in process, away from the terminal's noise.
                    priced = subprocess.run([args.progress_cost, page, str(args.runs)],
                                            check=True, capture_output=True, text=True)
                    print("  progress " + priced.stdout.strip())
                for tool in ("tagclean-cli", "cli --diff"):
                    peak_by_page.setdefault((size, ends, tool), []).append((repeat, peaks[tool]))
                verdicts += goals(label, times, cpu, peaks)
            if "distinct" in pages:
                measured = []
                for scale in (1, 2):
                    page = page_of(args.work, str(float(size) * scale), ends, 1, "distinct")
                    label = f"{float(size) * scale:g} MB distinct page, {ends.upper()} line ends"
                    times, cpu, peaks = timed(page, label)
                    if scale == 1:
                        verdicts += goals(label, times, cpu, peaks, peak_goal=False)
                    measured.append((distinct_values(page), peaks["tagclean-cli"]))
                (n1, p1), (n2, p2) = measured
                verdicts.append(f"{size} MB distinct {ends.upper()}: {n1} and {n2} distinct values, "
                                f"peak {mib(p1):.1f} and {mib(p2):.1f} MiB: "
                                f"{(p2 - p1) * 1024 / (n2 - n1):.0f} bytes per distinct value "
                                "(goal at most 64)")
            if "one-line" in pages:
                lined = timed(page_of(args.work, size, ends, 1, "tags"),
                              f"{size} MB page of tags in lines, {ends.upper()} line ends")
                one_page = page_of(args.work, size, ends, 1, "tags", one_line=True)
                one = timed(one_page, f"{size} MB page of tags on one line")
                median = statistics.median
                ratio = median(one[0]["tagclean-cli"]) / median(lined[0]["tagclean-cli"])
                line_mib = os.path.getsize(one_page) / 2**20
                verdicts.append(
                    f"{size} MB on one line {ends.upper()}: {ratio:.2f}x the time in lines "
                    f"(goal at most 1.2); peak {mib(one[2]['tagclean-cli']):.1f} MiB against "
                    f"the line's {line_mib:.1f} MiB plus the {mib(lined[2]['tagclean-cli']):.1f}"
                    " MiB of a run in lines (goal at most their sum)")

    print("\nGoals (medians)")
    for line in verdicts:
        print("  " + line)
    for (size, ends, tool), repeats in peak_by_page.items():
        spread = mib(max(p for _, p in repeats) - min(p for _, p in repeats))
        shown = ", ".join(f"x{r}: {mib(p):.1f} MiB" for r, p in repeats)
        print(f"  {size} MB {ends.upper()}: {tool} peak memory {shown}; spread {spread:.2f} MiB "
              "(goal: within 1 MiB)")

if __name__ == "__main__":
    main()
