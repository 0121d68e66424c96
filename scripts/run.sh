#!/usr/bin/env bash
# Runs Tag Cleaner. With a display, the Windows program starts under Wine
# (optionally with a file to clean); without one, the named files are cleaned
# with tagclean-cli. Installs and builds what is missing first.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
cd "$TAGCLEAN_ROOT"
tagclean_install_packages

if [ -n "${DISPLAY:-}" ] && [ -f scripts/run-window.sh ]; then
    exec bash scripts/run-window.sh "$@"
fi

[ -n "${DISPLAY:-}" ] || echo "No display: cleaning with tagclean-cli instead of the window." >&2
if [ $# -eq 0 ]; then
    echo "Name the HTML files to clean: bash scripts/run.sh FILE..." >&2
    exit 2
fi
cmake --preset linux >/dev/null
cmake --build --preset linux --target tagclean-cli -j "$(nproc)" >/dev/null
exec build/linux/src/cli/tagclean-cli "$@"
