#!/usr/bin/env bash
# With the Installed marker in the machine's settings the program starts at
# once: no privilege check, no registration, no message. Only a marker that
# reads as true counts; one that reads as false leads to the privilege check.
source "$(dirname "$0")/e2e.sh"
source "$(dirname "$0")/gate.sh"
gate_init gate_marker "$@"

gate_install
while read -r kind data trusted <&3; do
    E2E_CASE="gate_marker-$kind-$data"
    gate_clear_registry
    gate_put_marker "$kind" "$data"
    e2e_start
    if [ "$trusted" = yes ]; then
        e2e_wait_main_window
        e2e_shot window "$E2E_MAIN" >/dev/null
        gate_expect_no_message
        gate_exit
    else
        e2e_expect_ending_message "$GATE_ADMIN_TEXT"
    fi
    gate_registered && e2e_fail "the control was registered"
done 3<<'MARKERS'
REG_SZ 1 yes
REG_SZ Yes yes
REG_DWORD 1 yes
REG_SZ 0 no
MARKERS
echo "passed"
