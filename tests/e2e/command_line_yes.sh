#!/usr/bin/env bash
# Yes to "parse another file?" opens the file dialog; the file chosen there
# is cleaned and the question comes again.
source "$(dirname "$0")/e2e.sh"
e2e_init command_line_yes "$@"

first="$E2E_WORK/first.htm"
second="$E2E_WORK/Second.HTM"
e2e_page "$first"
e2e_page "$second"
e2e_start "$(e2e_windows_path "$first")"
e2e_wait_main_window
e2e_expect_text "Completed parsing of file:\\r$(e2e_windows_path "$first" | e2e_lower)\\r"
e2e_keys "$(e2e_wait_window "Tag Cleaner")" y

e2e_choose_file "$second"
e2e_expect_text "Completed parsing of file:\\r$(e2e_windows_path "$second" | e2e_lower)\\r\\rDo you want to parse another file?"
box=$(e2e_wait_window "Tag Cleaner")
e2e_shot second-question "$box" >/dev/null
grep -q '<img src="a.gif">' "$second" || e2e_fail "the second file was not cleaned: $(cat "$second")"
[ "$(e2e_main_child Edit 3)" = "$(e2e_windows_path "$second")" ] || e2e_fail "txtFile: $(e2e_main_child Edit 3)"

e2e_keys "$box" n
e2e_wait_gone "Tag Cleaner"
kill -0 "$E2E_APP_PID" || e2e_fail "the program ended"
echo "passed"
