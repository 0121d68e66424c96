#!/usr/bin/env bash
# The program as a user gets it: unpacked from the ZIP into a new folder, it
# starts without a message or a registration (its manifest lies beside it),
# shows its main window with the application title and ends with the Exit
# button, leaving the registry as it was.
# Usage: zip_start.sh ZIP WindowTexts.exe ARTEFACTS
source "$(dirname "$0")/e2e.sh"
source "$(dirname "$0")/gate.sh"
zip=$1
shift
gate_init zip_start "(unpacked from $zip)" "$@"

mkdir "$E2E_WORK/unpacked"
(cd "$E2E_WORK/unpacked" && unzip -q "$zip") || e2e_fail "cannot unpack $zip"
E2E_EXE=$(echo "$E2E_WORK"/unpacked/tagclean-*/tagclean.exe)
[ -f "$E2E_EXE" ] || e2e_fail "no tagclean.exe in its folder of $zip"

e2e_start
e2e_wait_main_window
e2e_shot window "$E2E_MAIN" >/dev/null
gate_expect_no_message
[ "$(e2e_main_text)" = "Tag Cleaner" ] || e2e_fail "the main window reads: $(e2e_main_text)"
gate_exit
gate_key_exists "$GATE_SETTINGS_KEY" && e2e_fail "the settings key appeared"
gate_registered && e2e_fail "the control was registered"
echo "passed"
