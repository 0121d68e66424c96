#!/usr/bin/env bash
# The link launcher hands the shell a link in UTF-8 whole: a mail address
# with letters outside the system's code page reaches the handler registered
# for mailto: unchanged. The launcher runs in a program of the system's own
# code page, as tagclean.exe does where UTF-8 is not granted.
source "$(dirname "$0")/e2e.sh"
e2e_init link_shell "$@"
source "$(dirname "$0")/link_handlers.sh"

OPEN_LINK="$(dirname "$E2E_TEXTS")/tagclean_open_link.exe"
# jörg@exämple.org, with a Greek letter that no Latin code page holds.
TARGET=$'mailto:j\xc3\xb6rg.\xce\xb1@ex\xc3\xa4mple.org'
printf '%s' "$TARGET" >"$E2E_WORK/target"

answer=$(wine "$OPEN_LINK" "$(e2e_windows_path "$E2E_WORK/target")" </dev/null 2>/dev/null | tr -d '\r')
[ -z "$answer" ] || e2e_fail "the shell did not take the link: $answer"
e2e_wait_until 20 links_recorded 1 || e2e_fail "no handler received the link"
received=$(tr -d '\r' <"$LINKS_LOG")
[ "$received" = "$TARGET" ] || e2e_fail "the handler received '$received', not '$TARGET'"
echo "passed"
