#!/usr/bin/env bash
# Where every user counts as administrator (Windows 98), the first start
# registers the control from the program's folder, leaves the marker REG_SZ
# "1" and shows the window without a word; the next start trusts the marker
# and registers nothing.
source "$(dirname "$0")/e2e.sh"
source "$(dirname "$0")/gate.sh"
gate_init gate_registers "$@"

gate_install
gate_as_windows98
e2e_start
e2e_wait_main_window
gate_expect_no_message
[ "$(gate_marker)" = "REG_SZ 1" ] || e2e_fail "marker: $(gate_marker)"
control=$(e2e_windows_path "$(dirname "$E2E_EXE")/FLATBTN.OCX")
server=$(gate_value "$GATE_CLASS_KEY\\InprocServer32" "(Default)")
[ "$server" = "REG_SZ $control" ] || e2e_fail "registered server: $server"
gate_exit

gate_reg delete "$GATE_PROG_ID_KEY" /f
gate_reg delete "$GATE_CLASS_KEY" /f
E2E_CASE=gate_registers-again
e2e_start
e2e_wait_main_window
gate_expect_no_message
gate_registered && e2e_fail "registered again"
gate_exit
echo "passed"
