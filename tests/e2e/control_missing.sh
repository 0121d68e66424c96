#!/usr/bin/env bash
# Without FLATBTN.OCX beside it the program says so and ends, with no window.
source "$(dirname "$0")/e2e.sh"
e2e_init control_missing "$@"

# The manifest lets the program past the registration gate to its window.
cp "$E2E_EXE" "$(dirname "$E2E_EXE")/tagclean.exe.manifest" "$E2E_WORK/"
E2E_EXE="$E2E_WORK/tagclean.exe"
e2e_start
e2e_expect_ending_message "The buttons of the main window cannot be loaded from:\\r$(e2e_windows_path "$E2E_WORK")\\FLATBTN.OCX"
echo "passed"
