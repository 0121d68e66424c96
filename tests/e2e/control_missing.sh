#!/usr/bin/env bash
# Without FLATBTN.OCX beside it the program says so and ends, with no window.
source "$(dirname "$0")/e2e.sh"
e2e_init control_missing "$@"

cp "$E2E_EXE" "$E2E_WORK/tagclean.exe"
E2E_EXE="$E2E_WORK/tagclean.exe"
e2e_start
e2e_expect_text "The buttons of the main window cannot be loaded from:\\r$(e2e_windows_path "$E2E_WORK")\\FLATBTN.OCX"
box=$(e2e_wait_window "Tag Cleaner")
e2e_shot message "$box" >/dev/null
e2e_main_window >/dev/null && e2e_fail "a main window was shown"
e2e_keys "$box" Return
e2e_wait_exit 10
[ "$E2E_EXIT_CODE" -eq 1 ] || e2e_fail "exit code $E2E_EXIT_CODE"
echo "passed"
