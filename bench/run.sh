#!/usr/bin/env bash
# The speed and memory benchmark of tagclean-cli (see bench/README.md).
#
#   bench/run.sh [--sizes 20] [--repeat 5] [--runs 5] [--before OLD_CLI] [--work FOLDER]
#                [--pages gallery,distinct,one-line]
#
# Installs what is missing (GNU time, script, perl, python3), builds the
# linux preset's tagclean-cli, then writes
# deterministic pages (CR LF and LF line ends: the gallery, a page whose
# pictures are nearly all distinct at one and two times the size, a page of
# tags in lines and the same on one line) into the work folder
# (default build/bench), and times, side by side and round robin,
# tagclean-cli cleaning a copy of each page (by default, and with --remove,
# which records no stripped value; its --diff; an earlier build given with
# --before) against a perl -pe one-liner, a
# sed -E one-liner, a Python re.sub script, cat and a durable copy (dd
# conv=fsync). It prints each tool's
# median, min and max, its ratio to tagclean-cli, its peak memory, and the
# cost of the progress bar (under a terminal, drawn vs not, and in process
# with bench/progress_cost.cpp). Each page is timed again with its content
# five times over (the same pictures, named five times as often), whose peak
# memory must be the same. Not a test: it asserts nothing. The 100 MB pages
# and their copies need about 500 MB of disk.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/setup.sh"
# What this script needs, installed by the project's own installer.
TAGCLEAN_PACKAGES=(cmake g++ googletest perl python3 sed time bsdutils)
tagclean_install_packages

# The linux preset's tagclean-cli, brought up to date with the sources.
cd "$root"
[ -f build/linux/CMakeCache.txt ] || cmake --preset linux >/dev/null
cmake --build --preset linux --target tagclean-cli tagclean-progress-cost >/dev/null
exec python3 "$root/bench/bench.py" --cli "$root/build/linux/src/cli/tagclean-cli" \
    --progress-cost "$root/build/linux/bench/tagclean-progress-cost" --work "$root/build/bench" "$@"
