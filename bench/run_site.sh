#!/usr/bin/env bash
# The site benchmark of tagclean-cli (see bench/README.md).
#
#   bench/run_site.sh [--pages 2000] [--runs 3] [--before OLD_CLI] [--work FOLDER]
#
# Builds the linux preset's tagclean-cli, writes a tree of pages of about
# 20 KB in nested folders (default build/bench-site) and times tagclean-cli
# -r against perl -pi and sed -i over the same pages (bench/site_bench.py).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/setup.sh"
TAGCLEAN_PACKAGES=(cmake g++ googletest perl python3 sed findutils coreutils)
tagclean_install_packages

cd "$root"
[ -f build/linux/CMakeCache.txt ] || cmake --preset linux >/dev/null
cmake --build --preset linux --target tagclean-cli >/dev/null
exec python3 "$root/bench/site_bench.py" --cli "$root/build/linux/src/cli/tagclean-cli" \
    --work "$root/build/bench-site" "$@"
