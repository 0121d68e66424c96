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
for preset in linux sanitize fuzz windows; do
    echo "== $preset: tests"
    ctest --preset "$preset" -j "$jobs" --no-tests=error || status=1
done
exit $status
