#!/usr/bin/env bash
# Without the manifest and without the Installed marker, a user who is not an
# administrator (Wine reports none) is told so, and the program ends before
# any window shows; nothing is registered or written.
source "$(dirname "$0")/e2e.sh"
source "$(dirname "$0")/gate.sh"
gate_init gate_no_admin "$@"

gate_install
e2e_start
e2e_expect_ending_message "$GATE_ADMIN_TEXT"
gate_registered && e2e_fail "the control was registered"
gate_key_exists "$GATE_SETTINGS_KEY" && e2e_fail "the settings key was written"
echo "passed"
