#!/usr/bin/env bash
# tagclean-cli.exe beside its floors, side by side under one Wine, on the site
# benchmark's tree of pages, each run on a fresh copy of the tree:
#   tagclean-cli.exe -r      against rewriting every page durably;
#   tagclean-cli.exe -r -n   against reading every page.
#   bench/windows_site.sh [--pages 2000] [--runs 3] [--before OLD/tagclean-cli.exe]
# The floors are tagclean-floor.exe (win32_floor.cpp). With --before an
# earlier build runs in the same rounds. Installs what it lacks, as the tests'
# set-up does, and builds the windows preset's programs. Not a test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
pages=2000
runs=3
before=""
while [ $# -gt 0 ]; do
    case $1 in
        --pages) pages=$2; shift 2 ;;
        --runs) runs=$2; shift 2 ;;
        --before) before=$(realpath "$2"); shift 2 ;;
        *) echo "usage: $0 [--pages N] [--runs N] [--before OLD_CLI_EXE]" >&2; exit 2 ;;
    esac
done
cd "$root"
source "$root/scripts/setup.sh"
tagclean_install_packages
[ -f build/windows/CMakeCache.txt ] || cmake --preset windows >/dev/null
cmake --build --preset windows --target tagclean-cli tagclean-floor >/dev/null
cli=$root/build/windows/src/cli/tagclean-cli.exe
floor=$root/build/windows/bench/tagclean-floor.exe
tagclean_start_wine
trap tagclean_stop_wine EXIT

work=$root/build/bench-windows
tree=$work/tree
copy=$work/copy
rm -rf "$work"
mkdir -p "$work"
python3 -c "import sys; sys.path.insert(0, '$root/bench'); import site_bench; \
site_bench.write_tree('$tree', $pages, 20 * 1024, 1)"
fresh_copy() { rm -rf "$copy"; cp -r "$tree" "$copy"; sync; }
windows_copy=$(winepath -w "$copy")

# One timed run on a fresh copy: prints its milliseconds.
timed() {
    fresh_copy
    local start
    start=$(date +%s%3N)
    wine "$@" >/dev/null 2>&1 || true
    echo $(($(date +%s%3N) - start))
}

names=("floor: durable rewrite" "tagclean-cli.exe -r" "floor: reading every page"
       "tagclean-cli.exe -r -n")
commands=("$floor rewrite $windows_copy" "$cli -r $windows_copy" "$floor read $windows_copy"
          "$cli -r -n $windows_copy")
if [ -n "$before" ]; then
    names+=("before -r" "before -r -n")
    commands+=("$before -r $windows_copy" "$before -r -n $windows_copy")
fi
results=$work/times
: >"$results"
for run in $(seq "$runs"); do
    for index in "${!names[@]}"; do
        # The paths hold no blanks: the build's and winepath's never do here.
        # shellcheck disable=SC2086
        echo "${names[$index]}	$(timed ${commands[$index]})" | tee -a "$results"
    done
done
python3 - "$pages" "$results" <<'PY'
import collections, statistics, sys
pages, path = sys.argv[1], sys.argv[2]
times = collections.defaultdict(list)
for line in open(path):
    name, ms = line.rstrip("\n").split("\t")
    times[name].append(int(ms) / 1000)
median = {name: statistics.median(values) for name, values in times.items()}
print(f"\nmedian over {pages} pages (min to max):")
for name, values in times.items():
    print(f"  {name:28} {median[name]:7.2f} s  ({min(values):.2f} to {max(values):.2f})")
pairs = [("tagclean-cli.exe -r", "floor: durable rewrite", 1.2),
         ("tagclean-cli.exe -r -n", "floor: reading every page", 1.5),
         ("before -r", "floor: durable rewrite", None),
         ("before -r -n", "floor: reading every page", None)]
for tool, floor, goal in pairs:
    if tool in median:
        ratio = median[tool] / median[floor]
        aim = f" (goal: at most {goal}x)" if goal else ""
        print(f"  {tool} / {floor}: {ratio:.2f}x{aim}")
PY
