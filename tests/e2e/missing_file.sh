#!/usr/bin/env bash
# A command-line file that does not exist is reported as not found; nothing
# is cleaned and the window stays idle.
source "$(dirname "$0")/e2e.sh"
e2e_init missing_file "$@"

missing=$(e2e_windows_path "$E2E_WORK/missing.htm")
e2e_start "$missing"
e2e_wait_main_window
e2e_expect_text "$missing\\r\\rFile not found."
box=$(e2e_wait_window "Tag Cleaner")
e2e_shot not-found "$box" >/dev/null
e2e_keys "$box" Return
e2e_wait_gone "Tag Cleaner"
[ -z "$(ls "$E2E_WORK" | grep -v wine.log)" ] || e2e_fail "files appeared: $(ls "$E2E_WORK")"
[ "$(e2e_main_child Edit 3)" = "" ] || e2e_fail "txtFile: $(e2e_main_child Edit 3)"
e2e_has_text "Completed" && e2e_fail "a run was reported"
kill -0 "$E2E_APP_PID" || e2e_fail "the program ended"
echo "passed"
