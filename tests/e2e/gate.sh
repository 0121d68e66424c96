# Shared steps of the start-up gate's cases; source it after e2e.sh.
# The gate reads and writes the prefix's registry, which every case shares:
# each case starts from a registry without the marker, the control's
# registration or a Windows version set for the program, and leaves it so.

GATE_SETTINGS_KEY='HKLM\Software\VB and VBA Program Settings\Tag Cleaner'
GATE_MARKER_KEY="$GATE_SETTINGS_KEY\\Installed"
GATE_PROG_ID_KEY='HKCR\FlatButton.ucFlatButton'
# src/flatbtn/ServerRegistration.h: the control's class identifier.
GATE_CLASS_KEY='HKCR\CLSID\{B72309DE-9C13-4E3C-B748-D3330AFEB1BF}'
# The Windows version that Wine reports to every tagclean.exe of the prefix.
GATE_VERSION_KEY='HKCU\Software\Wine\AppDefaults\tagclean.exe'

GATE_ADMIN_TEXT="Cannot register server component 'FLATBTN.OCX'\\r\\rYou need 'Administrator' privileges to do it."
GATE_REGISTRATION_TEXT='Cannot register server component "FLATBTN.OCX"\r\r'

gate_reg() { wine reg "$@" </dev/null >/dev/null 2>&1; }
gate_key_exists() { gate_reg query "$1"; }

# A value of `key` as `reg query` shows it: "REG_SZ 1"; empty when there is
# none. The key's default value is named "(Default)".
gate_value() {
    local key=$1 name=$2
    wine reg query "$key" </dev/null 2>/dev/null | tr -d '\r' |
        awk -v name="$name" '$1 == name { $1 = ""; sub(/^ +/, ""); gsub(/ +/, " "); print }'
}

gate_marker() { gate_value "$GATE_MARKER_KEY" FLATBTN.OCX; }

gate_put_marker() { gate_reg add "$GATE_MARKER_KEY" /v FLATBTN.OCX /t "$1" /d "$2" /f; }

gate_registered() { gate_key_exists "$GATE_PROG_ID_KEY"; }

# Windows 98: every user counts as administrator, so the program registers
# the control itself, which Wine's account database never lets it do.
gate_as_windows98() { gate_reg add "$GATE_VERSION_KEY" /v Version /t REG_SZ /d win98 /f; }

gate_clear_registry() {
    gate_reg delete "$GATE_SETTINGS_KEY" /f
    gate_reg delete "$GATE_PROG_ID_KEY" /f
    gate_reg delete "$GATE_CLASS_KEY" /f
    gate_reg delete "$GATE_VERSION_KEY" /f
}

# e2e_init, then a clean registry now and when the case ends, whatever way.
gate_init() {
    e2e_init "$@"
    gate_clear_registry
    trap gate_cleanup EXIT
}

gate_cleanup() {
    local status=$?
    gate_clear_registry
    (exit $status)
    e2e_cleanup
}

# A copy of the program in its own folder of the case, with FLATBTN.OCX
# and, for "manifest", the manifest beside it. Sets E2E_EXE.
gate_install() {
    local folder="$E2E_WORK/program" bin
    bin=$(dirname "$E2E_EXE")
    mkdir -p "$folder"
    cp "$bin/tagclean.exe" "$bin/FLATBTN.OCX" "$folder/"
    [ "${1:-}" = manifest ] && cp "$bin/tagclean.exe.manifest" "$folder/"
    E2E_EXE="$folder/tagclean.exe"
}

# Ends the idle program with its Exit button.
gate_exit() {
    e2e_click $E2E_EXIT
    e2e_wait_exit 10
    [ "$E2E_EXIT_CODE" -eq 0 ] || e2e_fail "exit code $E2E_EXIT_CODE"
}

# Fails when a message box (a dialog window) is shown.
gate_expect_no_message() {
    local boxes
    boxes=$(e2e_texts | awk -F'\t' '$1 == "W" && $2 == "#32770"')
    [ -z "$boxes" ] || e2e_fail "a message box is shown: $boxes"
}
