#!/usr/bin/env bash
# The control is loaded from the program's folder only: without FLATBTN.OCX
# there, one in the current folder is not taken. The registration message
# names the component and the system's reason, and the program ends before
# any window, leaving no marker.
source "$(dirname "$0")/e2e.sh"
source "$(dirname "$0")/gate.sh"
gate_init gate_register_fails "$@"

gate_install
planted="$E2E_WORK/current"
mkdir -p "$planted"
mv "$(dirname "$E2E_EXE")/FLATBTN.OCX" "$planted/"
gate_as_windows98
cd "$planted" || e2e_fail "no folder $planted"
e2e_start
e2e_expect_text "$GATE_REGISTRATION_TEXT"
reason=$(e2e_texts | grep -F "$GATE_REGISTRATION_TEXT" | sed 's/.*\\r\\r//; s/\t.*//')
[ -n "$reason" ] || e2e_fail "the message gives no reason"
echo "reason: $reason"
e2e_expect_ending_message "$GATE_REGISTRATION_TEXT"
gate_registered && e2e_fail "the control in the current folder was registered"
[ -z "$(gate_marker)" ] || e2e_fail "marker: $(gate_marker)"
echo "passed"
