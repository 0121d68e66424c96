#!/usr/bin/env bash
# A file on the command line is cleaned at once; the program asks whether to
# parse another file; No leaves the window idle with its title.
source "$(dirname "$0")/e2e.sh"
e2e_init command_line_no "$@"

page="$E2E_WORK/Page One.htm"
e2e_page "$page"
e2e_start "$(e2e_windows_path "$page")"
e2e_wait_main_window
e2e_expect_text "Completed parsing of file:\\r$(e2e_windows_path "$page" | tr 'A-Z' 'a-z')\\r\\rDo you want to parse another file?"
box=$(e2e_wait_window "Tag Cleaner")
e2e_shot question "$box"
e2e_shot screen

grep -q '<img src="a.gif">' "$page" || e2e_fail "the image path was not stripped: $(cat "$page")"
grep -q 'href="x/y.htm"' "$page" || e2e_fail "the anchor changed"
[ -f "$page.bak" ] || e2e_fail "no backup"

e2e_keys "$box" n
e2e_wait_gone "Tag Cleaner"
title_shown() { [ "$(xdotool getwindowname "$E2E_MAIN")" = "Tag Cleaner" ]; }
e2e_wait_until 10 title_shown || e2e_fail "window text: $(xdotool getwindowname "$E2E_MAIN")"
[ "$(e2e_main_child Edit 3)" = "$(e2e_windows_path "$page")" ] || e2e_fail "txtFile: $(e2e_main_child Edit 3)"
shot=$(e2e_shot idle "$E2E_MAIN")
e2e_check_layout "$shot"
kill -0 "$E2E_APP_PID" || e2e_fail "the program ended"
echo "passed"
