#!/usr/bin/env bash
# The crafted-page benchmark of tagclean-cli (see bench/README.md).
#
#   bench/run_crafted.sh [--names 28000] [--runs 5] [--before OLD_CLI] [--work FOLDER]
#
# Builds the linux preset's tagclean-cli, writes a page of pictures crafted
# against the clash index's hash as it was while unkeyed and a page of random
# names of the same shape (default build/bench-crafted), and times cleaning
# each, beside an earlier build when one is given (bench/crafted_bench.py).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/setup.sh"
TAGCLEAN_PACKAGES=(cmake g++ googletest python3 coreutils)
tagclean_install_packages

cd "$root"
[ -f build/linux/CMakeCache.txt ] || cmake --preset linux >/dev/null
cmake --build --preset linux --target tagclean-cli >/dev/null
exec python3 "$root/bench/crafted_bench.py" --cli "$root/build/linux/src/cli/tagclean-cli" \
    --work "$root/build/bench-crafted" "$@"
