#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds every preset and
# runs every test tier: unit (native), sanitize (ASan+UBSan), faults, fuzz
# (bounded run), wine (Windows unit tests) and e2e (the real window under Wine
# and Xvfb). A preset that does not build, or whose tests end without
# ctest's summary line, counts as failed; the other presets still run.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
cd "$TAGCLEAN_ROOT"

tagclean_install_packages
jobs=$(nproc)
status=0
failed_steps=()

echo "== format: clang-format against .clang-format"
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
if ! clang-format --dry-run --Werror "${sources[@]}"; then
    echo "Formatting differs: run clang-format -i on the files above." >&2
    failed_steps+=(format)
fi

built=()
for preset in linux sanitize fuzz windows; do
    echo "== $preset: configure and build"
    # The build's own output shows only when it fails.
    if build_log=$({ cmake --preset "$preset" && cmake --build --preset "$preset" -j "$jobs"; } 2>&1); then
        built+=("$preset")
    else
        echo "$build_log" | tail -n 60 >&2
        failed_steps+=("$preset build")
    fi
done

cleanup() { tagclean_stop_wine; tagclean_stop_xvfb; }
trap cleanup EXIT
tagclean_start_xvfb
tagclean_start_wine

passed=0
failed=0
log=$(mktemp)
for preset in "${built[@]}"; do
    echo "== $preset: tests"
    # Under load Wine now and then fails to start a test program at all (it
    # ends at once with no output); a second start tells that from a failure.
    repeat=()
    [ "$preset" = windows ] && repeat=(--repeat until-pass:2)
    ctest --preset "$preset" -j "$jobs" --no-tests=error "${repeat[@]}" | tee "$log" || true
    # "100% tests passed, 0 tests failed out of 318"
    summary=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1)
    if [[ $summary =~ ([0-9]+)\ tests\ failed\ out\ of\ ([0-9]+) ]]; then
        failed=$((failed + BASH_REMATCH[1]))
        passed=$((passed + BASH_REMATCH[2] - BASH_REMATCH[1]))
        [ "${BASH_REMATCH[1]}" -eq 0 ] || failed_steps+=("$preset tests")
    else
        failed_steps+=("$preset tests (no summary)")
    fi
done
rm -f "$log"
if [ ${#failed_steps[@]} -gt 0 ]; then
    status=1
    printf 'failed: %s\n' "${failed_steps[@]}"
fi
echo "total: $passed passed, $failed failed"
exit $status
