# The link tests' handlers: a recorder stands in for the mail program and the
# browser. Source it after e2e.sh, once e2e_init has run; it registers the
# recorder for mailto: and https: and puts the prefix's own handlers back
# whatever happens. Each link the shell hands over is a line of LINKS_LOG.

LINKS_RECORDER="$(dirname "$E2E_TEXTS")/tagclean_link_recorder.exe"
LINKS_LOG="$E2E_WORK/links.log"
LINKS_HANDLERS=('HKCR\mailto\shell\open\command' 'HKCR\https\shell\open\command')
LINKS_SAVED=()

links_handler() {
    wine reg query "$1" /ve 2>/dev/null | tr -d '\r' |
        awk '/REG_SZ/ { sub(/^.*REG_SZ    /, ""); print }'
}

links_restore_handlers() {
    local i
    for i in "${!LINKS_SAVED[@]}"; do
        wine reg add "${LINKS_HANDLERS[$i]}" /ve /d "${LINKS_SAVED[$i]}" /f >/dev/null 2>&1
    done
}
trap 'status=$?; links_restore_handlers; (exit $status); e2e_cleanup' EXIT

for key in "${LINKS_HANDLERS[@]}"; do
    LINKS_SAVED+=("$(links_handler "$key")")
    command="\"$(e2e_windows_path "$LINKS_RECORDER")\" \"$(e2e_windows_path "$LINKS_LOG")\" \"%1\""
    wine reg add "$key" /ve /d "$command" /f >/dev/null 2>&1 || e2e_fail "cannot register $key"
    [ "$(links_handler "$key")" = "$command" ] || e2e_fail "$key reads $(links_handler "$key")"
done

# 0 once the handlers have received at least `n` links.
links_recorded() { [ "$(wc -l <"$LINKS_LOG" 2>/dev/null)" -ge "$1" ]; }
