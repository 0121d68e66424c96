#!/usr/bin/env bash
# Starts Tag Cleaner's window under Wine on this display, cleaning FILE at
# once when one is named. Installs and builds what is missing first. Without
# a display, the named files are cleaned with tagclean-cli instead.
#   bash scripts/run-window.sh [FILE]
set -euo pipefail
source "$(dirname "$0")/setup.sh"
cd "$TAGCLEAN_ROOT"

if [ -z "${DISPLAY:-}" ]; then
    # run.sh knows the way without a window.
    exec bash scripts/run.sh "$@"
fi
if [ $# -gt 1 ]; then
    echo "The window takes one file; the others are not cleaned: ${*:2}" >&2
fi

tagclean_install_packages
bin=build/windows/bin
# Incremental: quick when nothing changed, and never a stale program.
echo "Building the Windows program..."
cmake --preset windows >/dev/null
# The build puts the manifest beside the program, as it ships: start-up then
# needs no administrator to register the control, which Wine cannot provide.
cmake --build --preset windows --target tagclean flatbtn -j "$(nproc)" >/dev/null

tagclean_start_wine
trap tagclean_stop_wine EXIT
file=()
if [ $# -gt 0 ]; then
    file=("$(winepath -w "$(realpath -m "$1")" 2>/dev/null)")
fi
wine "$bin/tagclean.exe" "${file[@]}"
