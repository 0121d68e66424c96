#!/usr/bin/env bash
# With the manifest beside it the program starts without looking at the
# registry: even where it could register the control (as Windows 98), no
# marker, settings key or registration appears.
source "$(dirname "$0")/e2e.sh"
source "$(dirname "$0")/gate.sh"
gate_init gate_manifest "$@"

gate_install manifest
gate_as_windows98
e2e_start
e2e_wait_main_window
e2e_shot window "$E2E_MAIN" >/dev/null
gate_expect_no_message
gate_exit
gate_key_exists "$GATE_SETTINGS_KEY" && e2e_fail "the settings key appeared"
gate_registered && e2e_fail "the control was registered"
[ -e "$(dirname "$E2E_EXE")/TAGCLEAN.log" ] && e2e_fail "an error log was written"
echo "passed"
