#!/usr/bin/env bash
# The Exit button closes the window and ends the program without asking.
source "$(dirname "$0")/e2e.sh"
e2e_init exit_button "$@"

e2e_start
e2e_wait_main_window
e2e_shot window "$E2E_MAIN" >/dev/null
e2e_click $E2E_EXIT
e2e_wait_exit 10
[ "$E2E_EXIT_CODE" -eq 0 ] || e2e_fail "exit code $E2E_EXIT_CODE"
echo "passed"
