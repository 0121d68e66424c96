#!/usr/bin/env bash
# Installs what is missing, builds every preset and runs every test tier:
# unit (native), sanitize (ASan+UBSan), faults, fuzz (bounded run), wine
# (Windows unit tests) and e2e (the real window under Wine and Xvfb).
set -euo pipefail
source "$(dirname "$0")/setup.sh"
cd "$TAGCLEAN_ROOT"

tagclean_install_packages
jobs=$(nproc)

for preset in linux sanitize fuzz windows; do
    echo "== $preset: configure and build"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs" >/dev/null
done

cleanup() { tagclean_stop_wine; tagclean_stop_xvfb; }
trap cleanup EXIT
tagclean_start_xvfb
tagclean_start_wine

status=0
passed=0
failed=0
log=$(mktemp)
for preset in linux sanitize fuzz windows; do
    echo "== $preset: tests"
    ctest --preset "$preset" -j "$jobs" --no-tests=error | tee "$log" || status=1
    # "100% tests passed, 0 tests failed out of 318"
    summary=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1)
    if [[ $summary =~ ([0-9]+)\ tests\ failed\ out\ of\ ([0-9]+) ]]; then
        failed=$((failed + BASH_REMATCH[1]))
        passed=$((passed + BASH_REMATCH[2] - BASH_REMATCH[1]))
    else
        status=1
    fi
done
rm -f "$log"
echo "total: $passed passed, $failed failed"
exit $status
