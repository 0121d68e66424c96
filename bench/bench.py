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


def tools(cli, page, work):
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

    return [
        ("tagclean-cli", fresh_copy, lambda: run([cli, copy])),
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


def mib(kib):
    return kib / 1024


def measure(cli, page, work, runs):
    table = tools(cli, page, work)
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


def goals(label, times, cpu):
    """The speed goals of one page, as ratios of medians beside their limits."""
    median = statistics.median
    cli, perl, durable = (median(times[name]) for name in ("tagclean-cli", "perl -pe",
                                                            "dd conv=fsync"))
    cli_cpu, perl_cpu = median(cpu["tagclean-cli"]), median(cpu["perl -pe"])
    return [f"{label}: wall {cli / durable:.2f}x the durable copy (goal at most 1.5), "
            f"{cli / perl:.2f}x perl (goal at most 0.5); "
            f"CPU {cli_cpu / perl_cpu:.2f}x perl's (goal at most 0.3)"]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cli", required=True)
    parser.add_argument("--work", required=True, help="folder for the pages and copies")
    parser.add_argument("--sizes", default="20,200", help="page sizes in MB, comma separated")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--progress-cost", help="the tagclean-progress-cost helper, if built")
    args = parser.parse_args()
    os.makedirs(args.work, exist_ok=True)

    peak_by_size = {}
    verdicts = []
    for size in args.sizes.split(","):
        for ends in ("crlf", "lf"):
            page = os.path.join(args.work, f"page-{size}mb-{ends}.htm")
            if not os.path.exists(page):
                subprocess.run([sys.executable, os.path.join(HERE, "make_page.py"), size, ends, page],
                               check=True)
            times, cpu, peaks = measure(args.cli, page, args.work, args.runs)
            report(f"{size} MB page, {ends.upper()} line ends, {args.runs} runs each",
                   times, cpu, peaks)
            if args.progress_cost:
                # The same price measured in process, away from the terminal's noise.
                priced = subprocess.run([args.progress_cost, page, str(args.runs)], check=True,
                                        capture_output=True, text=True)
                print("  progress " + priced.stdout.strip())
            peak_by_size.setdefault(ends, []).append((size, peaks["tagclean-cli"]))
            verdicts += goals(f"{size} MB {ends.upper()}", times, cpu)

    print("\nGoals (medians)")
    for line in verdicts:
        print("  " + line)
    for ends, sizes in peak_by_size.items():
        spread = mib(max(p for _, p in sizes) - min(p for _, p in sizes))
        shown = ", ".join(f"{s} MB: {mib(p):.1f} MiB" for s, p in sizes)
        print(f"  {ends.upper()}: tagclean-cli peak memory {shown}; spread {spread:.2f} MiB "
              "(goal: within 1 MiB)")


if __name__ == "__main__":
    main()
