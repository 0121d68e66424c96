#!/usr/bin/env bash
# Blanks after the program's name reach start-up as the process received
# them, whether the name is quoted or not: the empty name is reported as not
# found, nothing is cleaned, and the window stays idle until Exit.
source "$(dirname "$0")/e2e.sh"
e2e_init command_line_blanks "$@"

exe=$(e2e_windows_path "$E2E_EXE")
while read -r form; do
    case $form in
        quoted) e2e_start_raw "\"$exe\"    " ;;
        plain) e2e_start_raw "$exe    " ;;
    esac
    e2e_wait_main_window
    # The message is the empty name, a blank line and "File not found.".
    e2e_expect_text $'\t'"\\r\\rFile not found."
    box=$(e2e_wait_window "Tag Cleaner")
    e2e_shot "$form-not-found" "$box" >/dev/null
    e2e_keys "$box" Return
    e2e_wait_gone "Tag Cleaner"
    [ "$(e2e_main_child Edit 3)" = "" ] || e2e_fail "$form: txtFile: $(e2e_main_child Edit 3)"
    e2e_has_text "parsing of file" && e2e_fail "$form: a run was reported"
    kill -0 "$E2E_APP_PID" || e2e_fail "$form: the program ended"
    e2e_click $E2E_EXIT
    e2e_wait_exit 10
    [ "$E2E_EXIT_CODE" -eq 0 ] || e2e_fail "$form: exit code $E2E_EXIT_CODE"
done <<'FORMS'
quoted
plain
FORMS
[ -z "$(ls "$E2E_WORK" | grep -v wine.log)" ] || e2e_fail "files appeared: $(ls "$E2E_WORK")"
echo "passed"
