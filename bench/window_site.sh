#!/usr/bin/env bash
# The window's folder batch beside tagclean-cli.exe -r and the floors of
# win32_floor.cpp (reading every page, rewriting each durably), all under
# Wine, on the site benchmark's tree of pages: each run on a fresh copy of
# the tree.
#   bench/window_site.sh [--pages 2000] [--runs 3]
# For the window it times the dry run (start to question) and the cleaning
# (Yes to the summary box) apart, and its start alone (no folder: start to
# its boxes shown), which the dry run includes; tagclean-cli.exe -r does both
# in one run.
# Installs what it lacks, as the tests' set-up does, and builds the windows
# preset's programs. Not a test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
pages=2000
runs=3
while [ $# -gt 0 ]; do
    case $1 in
        --pages) pages=$2; shift 2 ;;
        --runs) runs=$2; shift 2 ;;
        *) echo "usage: $0 [--pages N] [--runs N]" >&2; exit 2 ;;
    esac
done
cd "$root"
# The e2e steps start Xvfb and Wine, find and answer the boxes, and clean up.
source "$root/tests/e2e/e2e.sh"
tagclean_install_packages
[ -f build/windows/CMakeCache.txt ] || cmake --preset windows >/dev/null
cmake --build --preset windows --target tagclean flatbtn tagclean-cli tagclean_window_texts \
    tagclean-floor >/dev/null
exe=$root/build/windows/bin/tagclean.exe
cli=$root/build/windows/src/cli/tagclean-cli.exe
texts=$root/build/windows/tests/e2e/tagclean_window_texts.exe
floor=$root/build/windows/bench/tagclean-floor.exe
e2e_init window_site "$exe" "$texts" "$root/build/bench-window/artifacts"

tree=$E2E_WORK/tree
python3 -c "import sys; sys.path.insert(0, '$root/bench'); import site_bench; \
site_bench.write_tree('$tree', $pages, 20 * 1024, 1)"
copy=$E2E_WORK/copy
fresh_copy() { rm -rf "$copy"; cp -r "$tree" "$copy"; sync; }
now() { date +%s%3N; }
since() { echo $(($(now) - $1)); }  # in milliseconds

read_times=()
rewrite_times=()
cli_times=()
look_times=()
clean_times=()
start_times=()
# Ends the window started last.
stop_window() {
    kill "$E2E_APP_PID"
    wait "$E2E_APP_PID" 2>/dev/null || true
    E2E_APP_PID=""
}
for run in $(seq "$runs"); do
    # Found as the question is, through the window texts, so that both are
    # seen with the same delay.
    start=$(now)
    e2e_start
    e2e_wait_until 600 e2e_has_text "Tag1:" || e2e_fail "no main window"
    start_times+=("$(since "$start")")
    stop_window

    fresh_copy
    start=$(now)
    wine "$floor" read "$(e2e_windows_path "$copy")"
    read_times+=("$(since "$start")")

    fresh_copy
    start=$(now)
    wine "$floor" rewrite "$(e2e_windows_path "$copy")"
    rewrite_times+=("$(since "$start")")

    fresh_copy
    start=$(now)
    wine "$cli" -r "$(e2e_windows_path "$copy")" >/dev/null 2>&1 || true
    cli_times+=("$(since "$start")")

    fresh_copy
    start=$(now)
    e2e_start "$(e2e_windows_path "$copy")"
    e2e_wait_until 600 e2e_has_text "Parse the pages of folder:" || e2e_fail "no question"
    look_times+=("$(since "$start")")
    box=$(e2e_wait_window "Tag Cleaner")
    start=$(now)
    e2e_keys "$box" y
    e2e_wait_until 600 e2e_has_text "parsing of folder:" || e2e_fail "no summary"
    clean_times+=("$(since "$start")")
    stop_window
    echo "run $run: floors: reading ${read_times[-1]} ms, rewriting ${rewrite_times[-1]} ms;" \
         "cli ${cli_times[-1]} ms; window: its start ${start_times[-1]} ms, the first pass" \
         "${look_times[-1]} ms, cleaning ${clean_times[-1]} ms"
done
python3 - "$pages" "${cli_times[*]}" "${look_times[*]}" "${clean_times[*]}" "${read_times[*]}" \
    "${rewrite_times[*]}" "${start_times[*]}" <<'PY'
import statistics, sys
pages = sys.argv[1]
cli, dry_run, clean, read, rewrite, start = (statistics.median(map(int, arg.split())) / 1000
                                          for arg in sys.argv[2:8])
print(f"median over {pages} pages: tagclean-cli.exe -r {cli:.2f} s; window: first pass {dry_run:.2f} s, "
      f"cleaning {clean:.2f} s ({clean / cli:.2f}x the command-line run, "
      f"{(dry_run + clean) / cli:.2f}x with the first pass)")
print(f"floors: reading every page {read:.2f} s, rewriting each durably {rewrite:.2f} s; "
      f"the first pass {dry_run / read:.2f}x the reading (its start included), "
      f"the cleaning {clean / rewrite:.2f}x the rewriting (goals: 2x plus the start, 1.5x)")
print(f"the window's start {start:.2f} s; the first pass without it {dry_run - start:.2f} s, "
      f"{(dry_run - start) / read:.2f}x the reading (goal: at most 2x)")
PY
