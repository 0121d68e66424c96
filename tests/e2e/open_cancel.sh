#!/usr/bin/env bash
# The open dialog, from the Open button or from Enter in txtFile, cancelled,
# changes nothing: no file is touched, txtFile keeps its name and no message
# comes.
source "$(dirname "$0")/e2e.sh"
e2e_init open_cancel "$@"

page="$E2E_WORK/page.htm"
e2e_page "$page"
e2e_start "$(e2e_windows_path "$page")"
e2e_wait_main_window
e2e_expect_text "Completed parsing of file:"
e2e_keys "$(e2e_wait_window "Tag Cleaner")" n
e2e_wait_gone "Tag Cleaner"
before=$(md5sum "$page" "$page.bak")

e2e_click $E2E_OPEN
dialog=$(e2e_wait_window "$E2E_DIALOG")
e2e_shot dialog "$dialog" >/dev/null
e2e_keys "$dialog" Escape
e2e_wait_gone "$E2E_DIALOG"

e2e_click 200 83  # txtFile
xdotool key Return
e2e_keys "$(e2e_wait_window "$E2E_DIALOG")" Escape
e2e_wait_gone "$E2E_DIALOG"
sleep 1
e2e_has_text "Parsing of file:" && e2e_fail "a result message came"
[ "$(md5sum "$page" "$page.bak")" = "$before" ] || e2e_fail "the files changed"
[ "$(e2e_main_child Edit 3)" = "$(e2e_windows_path "$page")" ] || e2e_fail "txtFile: $(e2e_main_child Edit 3)"
echo "passed"
